// The compute and re-render workers: one message each, on the results channel, whatever happens.
#include <gtest/gtest.h>

#include <atomic>

#include "compute/compute_worker.h"
#include "compute/worker_thread.h"
#include "lib/model.h"
#include "py/value.h"

namespace vornik {
namespace {

// Control never leaves this function normally: the panic takes the place of the missing return.
// Any job whose entry holds this getter therefore fails when the worker asks for its model.
const qz::ModelPack& panicking_model() { qz::py_panic("no model here"); }

// Builds the job from the key's prefilled form. The key must have one, since the result of
// build_form is dereferenced unchecked. The counter is held by pointer and must outlive every copy
// of the job; it is atomic because jobs on several threads raise it.
ComputeJob job_for(const char* key, const ModelEntry* entry, ResultsSender sender, std::atomic<int>* repaints) {
  ComputeJob job;
  job.sender = std::move(sender);
  job.form = *build_form(key);
  job.entry = entry;
  job.repaint = [repaints] { ++*repaints; };
  job.request_no = 7;
  job.dark = true;
  return job;
}

TEST(ComputeWorker, SolvedAnswerComesWithFiguresAtScale2InTheJobsTheme) {
  auto [tx, rx] = results_channel();
  std::atomic<int> repaints{0};
  compute_worker(job_for("ie_eoq", &BUILTIN_MODELS[0], tx, &repaints));
  auto message = rx.try_recv();
  ASSERT_TRUE(message);
  // A second receive finds nothing, which proves that the job sent exactly one message.
  EXPECT_FALSE(rx.try_recv());
  const Computed& c = std::get<Computed>(*message);
  EXPECT_TRUE(c.view.solved);
  EXPECT_EQ(c.request_no, 7u);
  EXPECT_TRUE(c.dark);
  EXPECT_FALSE(c.request_text.empty());
  ASSERT_FALSE(c.figures.empty());
  ASSERT_TRUE(c.figures[0].picture);
  // The size when the job has no column: 520 by 340 at scale 2.
  EXPECT_EQ(c.figures[0].picture->width, 1040u);
  EXPECT_EQ(c.figures[0].picture->height, 680u);
  EXPECT_EQ(repaints, 1);
}

TEST(ComputeWorker, FiguresAreDrawnForTheColumnTheyWillBeShownIn) {
  auto [tx, rx] = results_channel();
  std::atomic<int> repaints{0};
  ComputeJob job = job_for("ie_eoq", &BUILTIN_MODELS[0], tx, &repaints);
  auto column = std::make_shared<ShownColumn>();
  // 400 at scale 2 gives 800 pixels across. The height keeps the 1040 by 680 proportion: 800 * 680
  // / 1040 = 523.08, so 523.
  column->set({400, 2});
  job.column = column;
  compute_worker(std::move(job));
  // Taken by value, because the received message is a temporary that is gone after this statement.
  const Computed c = std::get<Computed>(*rx.try_recv());
  ASSERT_FALSE(c.figures.empty());
  for (const RenderedFigure& f : c.figures) {
    ASSERT_TRUE(f.picture);
    EXPECT_EQ(f.picture->width, 800u);
    EXPECT_EQ(f.picture->height, 523u);
  }
}

TEST(ComputeWorker, OtherOutcomesHaveNoFigures) {
  auto [tx, rx] = results_channel();
  std::atomic<int> repaints{0};
  ComputeJob job = job_for("ie_eoq", &BUILTIN_MODELS[0], tx, &repaints);
  job.form.rows[0].value = "";
  compute_worker(std::move(job));
  auto message = rx.try_recv();
  ASSERT_TRUE(message);
  const Computed& c = std::get<Computed>(*message);
  EXPECT_FALSE(c.view.solved);
  EXPECT_TRUE(c.figures.empty());
}

TEST(ComputeWorker, AFailureBecomesTheStoppedAnswer) {
  // Building the form does not use the entry, so the job is made normally and the panic comes only
  // inside compute_worker. That runs on this thread here, so it has to stop the panic itself.
  const ModelEntry broken{"industrial_engineering", &panicking_model, ""};
  auto [tx, rx] = results_channel();
  std::atomic<int> repaints{0};
  compute_worker(job_for("ie_eoq", &broken, tx, &repaints));
  auto message = rx.try_recv();
  ASSERT_TRUE(message);
  const Computed& c = std::get<Computed>(*message);
  EXPECT_EQ(c.view.outcome, "INTERNAL_ERROR");
  EXPECT_EQ(c.view.message, "This computation stopped unexpectedly. Try other inputs.");
  EXPECT_FALSE(c.view.solved);
  EXPECT_TRUE(c.view.rows.empty());
  EXPECT_EQ(c.view.elapsed_ms, 0.0);
  EXPECT_TRUE(c.request_text.empty());
  EXPECT_TRUE(c.figures.empty());
  // The failed job still carries its number and asks for one repaint, like a solved one.
  EXPECT_EQ(c.request_no, 7u);
  EXPECT_EQ(repaints, 1);
}

TEST(ComputeWorker, RunsOnWorkerThreadsAndOutlivesTheReceiver) {
  // Held on the heap so that the receiver can be destroyed midway through the test.
  auto channel = std::make_unique<std::pair<ResultsSender, ResultsReceiver>>(results_channel());
  std::atomic<int> repaints{0};
  std::vector<WorkerThread> threads;
  for (const char* key : {"ie_eoq", "ie_abc_classification", "ie_mm1_queue"}) {
    auto t = WorkerThread::start([job = job_for(key, &BUILTIN_MODELS[0], channel->first, &repaints)]() mutable {
      compute_worker(std::move(job));
    });
    ASSERT_TRUE(t.is_ok());
    threads.push_back(std::move(t).value());
  }
  // Joining comes before draining: try_recv returns empty instead of waiting, so the loop below
  // could otherwise stop before the last worker has sent.
  for (auto& t : threads) EXPECT_TRUE(t.join());
  size_t received = 0;
  while (auto m = channel->second.try_recv()) received += std::holds_alternative<Computed>(*m);
  EXPECT_EQ(received, 3u);

  // The window has closed: a worker still running finishes, and its message is dropped.
  ResultsSender sender = channel->first;
  // Destroys the receiver, while the copied sender lives on.
  channel.reset();
  compute_worker(job_for("ie_eoq", &BUILTIN_MODELS[0], sender, &repaints));
  EXPECT_FALSE(sender.send(FiguresOnly{}));
  // Three threaded jobs and the late one: a repaint is requested even when the message is dropped.
  EXPECT_EQ(repaints, 4);
}

TEST(RerenderWorker, KeepsTheFiguresTextsAndReplacesThePictures) {
  auto [tx, rx] = results_channel();
  std::atomic<int> repaints{0};
  compute_worker(job_for("ie_eoq", &BUILTIN_MODELS[0], tx, &repaints));
  Computed computed = std::get<Computed>(*rx.try_recv());
  std::vector<RenderedFigure> copies = computed.figures;
  RerenderJob job;
  job.sender = tx;
  job.figures = copies;
  job.repaint = [&] { ++repaints; };
  job.request_no = 9;
  rerender_worker(std::move(job));
  auto message = rx.try_recv();
  ASSERT_TRUE(message);
  const FiguresOnly& f = std::get<FiguresOnly>(*message);
  EXPECT_EQ(f.request_no, 9u);
  EXPECT_FALSE(f.dark);
  ASSERT_EQ(f.figures.size(), computed.figures.size());
  for (size_t i = 0; i < f.figures.size(); ++i) {
    EXPECT_EQ(f.figures[i].slug, computed.figures[i].slug);
    EXPECT_EQ(f.figures[i].svg, computed.figures[i].svg);
    EXPECT_EQ(f.figures[i].caption, computed.figures[i].caption);
    ASSERT_TRUE(f.figures[i].picture);
    EXPECT_NE(f.figures[i].picture, computed.figures[i].picture);
    // The pixels differ because the first pictures were drawn dark and this job leaves the theme
    // at its default, light.
    EXPECT_NE(f.figures[i].picture->rgba, computed.figures[i].picture->rgba);
  }
  EXPECT_EQ(repaints, 2);
}

// A panic in the body does not reach the joining thread; join reports it as false. Starting
// succeeds either way.
TEST(WorkerThread, TellsWhetherTheBodyPanicked) {
  auto ok = WorkerThread::start([] {});
  auto bad = WorkerThread::start([] { qz::py_panic("x"); });
  ASSERT_TRUE(ok.is_ok() && bad.is_ok());
  EXPECT_TRUE(ok.value().join());
  EXPECT_FALSE(bad.value().join());
}

}  // namespace
}  // namespace vornik
