#!/usr/bin/env python3
"""Seeds faults into a copy of the model's data (or into the documents built from it) and makes
sure that the checker reports each of them, and that the unbroken data passes."""

import copy
import json
import os
import shutil
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, HERE)

from datatools import checks  # noqa: E402
from datatools.documents import (CAPABILITY_DOCUMENT, INDEX_DOCUMENT, MODEL_DOCUMENT,  # noqa: E402
                                 build_all)
from datatools.lines import DataError  # noqa: E402

EOQ_Q2 = ("solved     Economic order quantity with annual demand = {demand=8000}, "
          "ordering cost = {order_cost=45}, carrying cost = {holding_cost=2.5}.")


def documents(data_dir):
    texts = build_all(data_dir)
    return tuple(json.loads(texts[name])
                 for name in (MODEL_DOCUMENT, CAPABILITY_DOCUMENT, INDEX_DOCUMENT))


class SeededFaults(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.docs = documents(HERE)

    def faults(self, model, caps, index):
        return checks.check_documents(model, caps, index)[0]

    def assertCaught(self, docs, *fragments):
        faults = self.faults(*docs)
        for fragment in fragments:
            self.assertTrue(any(fragment in f for f in faults),
                            f"no fault mentions {fragment!r}; faults: {faults[:10]}")

    def broken(self):
        return copy.deepcopy(self.docs)

    def eoq(self, model):
        return next(p for p in model["procedures"] if p["key"] == "ie_eoq")

    def first_form(self, model, key="ie_eoq"):
        return next(f for f in model["forms"] if f.get("key") == key)

    def with_sources(self, edit):
        """The documents built from a copy of the data whose eoq record `edit` rewrites."""
        with tempfile.TemporaryDirectory() as tmp:
            data = os.path.join(tmp, "data")
            shutil.copytree(HERE, data, ignore=shutil.ignore_patterns("__pycache__"))
            path = os.path.join(data, "capabilities", "inventory.txt")
            with open(path, encoding="utf-8") as handle:
                text = handle.read()
            with open(path, "w", encoding="utf-8") as handle:
                handle.write(edit(text))
            return documents(data)

    def test_the_data_is_sound(self):
        self.assertEqual(self.faults(*self.docs), [])

    # counts

    def test_a_sixth_question_is_caught(self):
        extra = ("invalid      Economic order quantity with annual demand = 1200, ordering cost "
                 "= 100, carrying cost = -6.\n")
        docs = self.with_sources(lambda t: t.replace(
            "invalid      Economic order quantity with annual demand = 1200, ordering cost = 100,"
            " carrying cost = 0.\n",
            "invalid      Economic order quantity with annual demand = 1200, ordering cost = 100,"
            " carrying cost = 0.\n" + extra, 1))
        self.assertCaught(docs, "6 questions, expected 4 to 5", "documented outcomes")

    def test_a_model_a_capability_short_is_caught(self):
        # The totals are the model's own, never taken from the model being checked: one
        # capability fewer shows in them.
        model, caps, index = self.broken()
        model["procedures"].pop()
        self.assertCaught((model, caps, index), "inputs, expected 291",
                          "questions, expected 456")

    def test_checks_past_the_final_total_are_caught(self):
        model, caps, index = self.broken()
        form = self.first_form(model)
        form["checks"] = form["checks"] * 300
        self.assertCaught((model, caps, index), "checks, expected 889",
                          "checks of a solved question, expected 0 to 12")

    def test_model_level_counts(self):
        model, caps, index = self.broken()
        model["labels"].pop(next(iter(model["labels"])))
        model["terms"]["context"].pop()
        self.assertCaught((model, caps, index), "316 labels, expected 317",
                          "441 context rows, expected 442")

    # agreement

    def test_a_name_that_differs_between_documents(self):
        model, caps, index = self.broken()
        caps["caps"]["ie_eoq"]["name"] = "EOQ"
        self.assertCaught((model, caps, index), "ie_eoq: name differs")

    def test_conditions_outputs_and_example_must_agree(self):
        model, caps, index = self.broken()
        cap = caps["caps"]["ie_eoq"]
        cap["conditions"] = cap["conditions"][1:]
        cap["outputs"][0]["meaning"] = "the quantity"
        cap["example"]["demand"] = ["1200.0", ""]
        self.assertCaught((model, caps, index), "conditions must be the procedure's assumptions",
                          "outputs must be the procedure's", "must be the structured example")

    def test_a_solved_question_with_an_undeclared_or_missing_input(self):
        model, caps, index = self.broken()
        form = self.first_form(model)
        form["inputs"]["colour"] = 3.0
        del form["inputs"]["order_cost"]
        self.assertCaught((model, caps, index), "colour is not an input",
                          "the required input order_cost is not stated")

    def test_inputs_that_differ_from_the_dispatcher(self):
        model, caps, index = self.broken()
        eoq = self.eoq(model)
        eoq["inputs"][2]["required"] = False
        self.assertCaught((model, caps, index), "differ from the dispatcher's")

    def test_the_index_must_list_every_capability_once(self):
        model, caps, index = self.broken()
        for topic in index[0]["topics"]:
            topic["caps"] = [c for c in topic["caps"] if c[0] != "ie_eoq"]
        self.assertCaught((model, caps, index), "ie_eoq is listed 0 times")

    # documented questions

    def test_a_number_stated_twice(self):
        docs = self.with_sources(lambda t: t.replace(EOQ_Q2, EOQ_Q2.replace(
            "{holding_cost=2.5}", "{holding_cost=45}")))
        self.assertCaught(docs, "45 is stated twice", "holding_cost and order_cost have the same "
                          "value", "cannot tell which number states order_cost")

    def test_a_shared_number_excuses_only_its_own_inputs(self):
        # The first EWMA question writes 1 for both sigma and sample_number, as the model
        # documents it; any other repeated number in that question is still a fault.
        model, caps, index = self.broken()
        form = self.first_form(model, "ie_ewma_limits")
        self.assertIn("standard deviation = 1,", form["q"])
        form["q"] = form["q"].replace("centre line = 10", "centre line = 2.7")
        form["inputs"]["target"] = 2.7
        self.assertCaught((model, caps, index), "2.7 is stated twice",
                          "limit_sigma and target have the same value")
        model, caps, index = self.broken()
        self.first_form(model, "ie_ewma_limits")["inputs"]["sigma"] = 2.0
        self.assertCaught((model, caps, index), "listed as sharing one number, which they do not")

    def test_a_number_of_the_name_excuses_only_its_own_input(self):
        # The first M/G/1 question writes 1 in the name and as the standard deviation, as the
        # model documents it; another repeated number is still a fault, and so is the listed
        # input documented with another value.
        model, caps, index = self.broken()
        form = self.first_form(model, "ie_mg1_queue")
        self.assertIn("M/G/1", form["q"])
        form["q"] = form["q"].replace("lambda = 0.5", "lambda = 1.5")
        form["inputs"]["arrival_rate"] = 1.5
        self.assertCaught((model, caps, index), "1.5 is stated twice",
                          "arrival_rate and mean_service_time have the same value")
        model, caps, index = self.broken()
        self.first_form(model, "ie_mg1_queue")["inputs"]["sd_service_time"] = 2.0
        self.assertCaught((model, caps, index),
                          "sd_service_time is listed as stated by a number of the name")

    def test_an_excused_check_excuses_no_other(self):
        # The first M/M/1 question's check makes the two rates equal, as the model documents it;
        # the same change in the second question is still a fault.
        model, caps, index = self.broken()
        form = [f for f in model["forms"] if f.get("key") == "ie_mm1_queue"][1]
        check = form["checks"][0]
        check["q"] = check["q"].replace("lambda = 19", "lambda = 20")
        check["inputs"]["arrival_rate"] = 20.0
        self.assertCaught((model, caps, index), "ie_mm1_queue question 2: check 1 changes a "
                          "value to 20, which the question states elsewhere")

    def test_a_topic_with_two_subfamilies(self):
        model, caps, index = self.broken()
        next(p for p in model["procedures"] if p["key"] == "ie_mg1_queue")["topic"] = \
            "queueing / M/G/1 / queues"
        self.assertCaught((model, caps, index), "is not \"family / subfamily\"")

    def test_given_list_checks_excuse_only_list_items(self):
        # The first line-efficiency question's checks raise task times as the model gives them,
        # one to a value the list already holds; a check that changes the cycle time to a listed
        # value is still a fault there, and a list check of an unlisted question too.
        model, caps, index = self.broken()
        form = self.first_form(model, "ie_line_efficiency")
        check = form["checks"][-1]
        check["q"] = check["q"].replace("cycle time = 2.16", "cycle time = 1.2")
        check["inputs"]["cycle_time"] = 1.2
        self.assertCaught((model, caps, index), "ie_line_efficiency question 1: check 7 changes "
                          "a value to 1.2, which the question states elsewhere")
        model, caps, index = self.broken()
        check = self.first_form(model, "ie_edd_sequence")["checks"][0]
        check["q"] = check["q"].replace("[6, 7, 2, 5]", "[7, 7, 2, 5]")
        check["inputs"]["processing_times"] = "[7, 7, 2, 5]"
        self.assertCaught((model, caps, index), "ie_edd_sequence question 1: check 1 changes a "
                          "value to [7, 7, 2, 5], which the question states elsewhere")

    def test_a_check_that_changes_two_tokens(self):
        model, caps, index = self.broken()
        check = self.first_form(model)["checks"][0]
        check["q"] = check["q"].replace("= 100", "= 109")
        self.assertCaught((model, caps, index), "check 1 differs from the question in 2 tokens")

    def test_a_check_whose_inputs_change_another_input(self):
        model, caps, index = self.broken()
        check = self.first_form(model)["checks"][0]
        check["inputs"]["order_cost"] = 101.0
        self.assertCaught((model, caps, index), "check 1 changes 2 inputs, not 1")

    def test_a_check_to_a_value_stated_elsewhere(self):
        docs = self.with_sources(lambda t: t.replace("check      demand=1201", "check      demand=100"))
        self.assertCaught(docs, "which the question states elsewhere")

    # formula trees

    def test_a_tree_with_a_wrong_arity(self):
        model, caps, index = self.broken()
        caps["caps"]["ie_eoq"]["math"] = ["g", [["f", ["n", "1"]]]]
        self.assertCaught((model, caps, index), "math: unknown node f with 1 arguments")

    def test_trees_outside_the_model_style(self):
        model, caps, index = self.broken()
        caps["caps"]["ie_eoq"]["cond_math"][0] = ["g", [["a", "tilde", ["i", "x"]], ["s", 2.0],
                                                        ["L", "∫", None, ["n", "1"]]]]
        self.assertCaught((model, caps, index), "accents ['tilde']", "space widths [2.0]",
                          "big operators ['∫']", "upper limit without a lower one")

    def test_the_generator_refuses_a_malformed_tree(self):
        with self.assertRaises(DataError):
            self.with_sources(lambda t: t.replace("condmath   [D > 0]", "condmath   [D > (f 0)]"))


if __name__ == "__main__":
    unittest.main()
