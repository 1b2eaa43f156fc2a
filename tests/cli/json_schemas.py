#!/usr/bin/env python3
"""taliro-cli's JSON outputs validate against their schemas in docs/schemas, and hold nothing a
strict JSON reader refuses (NaN, Infinity).
Usage: json_schemas.py TALIRO_CLI SCHEMA_DIR DOCUMENT..."""
import datetime
import json
import os
import shutil
import subprocess
import sys
import tempfile

import jsonschema

cli, schema_dir, documents = sys.argv[1], sys.argv[2], sys.argv[3:]
commands = {
    "dump": [["dump"]],
    "totals": [["totals", "--json"], ["totals", "--json", "--in-eur"],
               ["totals", "--json", "--currency", "USD"]],
    "currencies": [["currencies", "--json"], ["currencies", "--json", "--in-eur"]],
    "report": [["report", "--json"], ["report", "--json", "--in-eur", "--by", "quarter"],
               ["report", "--json", "--type", "both", "--depth", "1", "--empty"],
               ["report", "--json", "--currency", "USD", "--by", "period"]],
    "plan-list": [["plan", "list", "--json"]],
    "plan-due": [["plan", "due", "--json", "--until", "31-12-2030"]],
}
# The same documents again beside a plan of budgets and a monthly template.
today = datetime.date.today()
ahead = (today.replace(day=1) + datetime.timedelta(days=190)).strftime("%d-%m-%Y")
planned = {
    "report": [["report", "--json", "--forecast", "--to", ahead],
               ["report", "--json", "--type", "income", "--in-eur", "--by", "year"]],
    "budget": [["budget", "show", "--json"], ["budget", "show", "--json", "--by", "year",
                                               "--in-eur"]],
}


def with_plan(document, folder):
    """A copy of the document with a companion: budgets on its first categories, a template."""
    copy = os.path.join(folder, os.path.basename(document))
    shutil.copyfile(document, copy)
    dump = json.loads(subprocess.run([cli, "dump", copy], capture_output=True,
                                     check=True).stdout.decode("utf-8"))
    ids = [c["id"] for c in dump["categories"]][:3]
    budgets = [{"categoryId": i, "income": n == 2, "period": "year" if n == 1 else "month",
                "amountBGL": 100.0 * (n + 1)} for n, i in enumerate(ids)]
    templates = [{"id": 1, "descr": "x", "type": "expense", "categoryId": ids[0], "notes": "",
                  "payments": [{"sum": 45.5, "currencyId": 0, "currency": "BGL", "rate": 0.0,
                                "paid": True}],
                  "rule": {"every": "month", "interval": 1, "monthDay": "day", "day": 5, "nth": 1,
                           "weekday": 1, "weekend": "keep", "first": today.isoformat(),
                           "end": "never", "times": 0, "until": None},
                  "autoPost": False, "lastModified": today.isoformat() + "T00:00:00"}] if ids else []
    plan = {"taliroPlan": 1, "document": os.path.basename(document), "lastTemplateId": 1,
            "templates": templates, "budgets": budgets, "records": []}
    with open(copy + ".plan", "w", encoding="utf-8") as f:
        json.dump(plan, f, ensure_ascii=False)
    return copy


def refuse(constant):
    raise ValueError("not JSON: " + constant)


failed = 0
folder = tempfile.mkdtemp()
runs_of = [(commands, documents), (planned, [with_plan(d, folder) for d in documents])]
for name, runs, targets in [(n, r, t) for c, t in runs_of for n, r in c.items()]:
    with open(f"{schema_dir}/{name}.schema.json", encoding="utf-8") as f:
        schema = json.load(f)
    jsonschema.Draft202012Validator.check_schema(schema)
    validator = jsonschema.Draft202012Validator(schema)
    for document in targets:
        for args in runs:
            run = subprocess.run([cli, *args, document], capture_output=True, check=False)
            label = " ".join(args) + " " + document
            if run.returncode != 0:
                # A document without the currency asked for is wrong usage, not a failure here.
                if run.returncode == 2 and "--currency" in args:
                    continue
                print(f"{label}: exit {run.returncode}: {run.stderr.decode()}", file=sys.stderr)
                failed = 1
                continue
            try:
                value = json.loads(run.stdout.decode("utf-8"), parse_constant=refuse)
            except ValueError as e:
                print(f"{label}: {e}", file=sys.stderr)
                failed = 1
                continue
            for error in validator.iter_errors(value):
                print(f"{label}: {list(error.absolute_path)}: {error.message}", file=sys.stderr)
                failed = 1
            if run.stderr:
                print(f"{label}: {run.stderr.decode()}", file=sys.stderr)
                failed = 1
shutil.rmtree(folder)
sys.exit(failed)
