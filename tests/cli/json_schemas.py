#!/usr/bin/env python3
"""taliro-cli's JSON outputs validate against their schemas in docs/schemas, and hold nothing a
strict JSON reader refuses (NaN, Infinity).
Usage: json_schemas.py TALIRO_CLI SCHEMA_DIR DOCUMENT..."""
import json
import subprocess
import sys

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


def refuse(constant):
    raise ValueError("not JSON: " + constant)


failed = 0
for name, runs in commands.items():
    with open(f"{schema_dir}/{name}.schema.json", encoding="utf-8") as f:
        schema = json.load(f)
    jsonschema.Draft202012Validator.check_schema(schema)
    validator = jsonschema.Draft202012Validator(schema)
    for document in documents:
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
sys.exit(failed)
