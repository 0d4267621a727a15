"""Build-time tools of the industrial-engineering model's data: the readers of the source files,
the builders of the three embedded documents and the checks they must pass."""
