/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

//** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

//** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

H/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

w/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

g/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

h/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

'/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

w/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

k/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

1/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

,/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

5/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

0/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

0/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

-/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

h/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

p/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

v/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

k/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

:/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

h/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

v/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

(/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

d/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

u/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}


/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

//** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

//** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

x/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

d/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

u/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

p/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

)/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

,/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

u/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

(/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

b/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

u/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

d/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

g/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

,/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

d/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

h/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

w/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

h/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

u/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}


/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

//** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

//** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

S/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

Q/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

L/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

f/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

w/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

h/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

d/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

w/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

h/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

u/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

)/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

,/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

d/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

h/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

h/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

./** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}


/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

//** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

//** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

R/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

u/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

w/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

h/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

:/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

p/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

x/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

v/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

b/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

h/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

-/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

-/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

u/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

b/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

h/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

//** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

p/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

./** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

b/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

h/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

./** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}


/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}


/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

p/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

{/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

k/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

d/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

p/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

S/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

y/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

,/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

S/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

y/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

}/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

f/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

"/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

d/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

:/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

f/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

"/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

;/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}


/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

p/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

{/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

p/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

d/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

}/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

f/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

"/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

d/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

:/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

"/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

;/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}


/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

p/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

{/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

j/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

}/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

f/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

"/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

d/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

:/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

p/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

h/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

"/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

;/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}


/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

p/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

{/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

f/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

A/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

,/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

b/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

f/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

A/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

,/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

b/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

h/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

,/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

d/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

b/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

}/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

f/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

"/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

v/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

"/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

;/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}


/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

p/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

{/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

b/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

u/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

d/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

M/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

S/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

}/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

f/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

"/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

./** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

./** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

//** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

//** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

p/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

//** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

R/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

w/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

"/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

;/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}


/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

p/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

{/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

u/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

p/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

W/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

k/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

p/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

S/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

q/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

}/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

f/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

"/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

./** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

./** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

//** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

//** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

p/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

//** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

S/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

q/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

"/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

;/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}


/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

p/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

{/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

S/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

q/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

B/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

d/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

g/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

}/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

f/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

"/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

./** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

./** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

//** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

//** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

p/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

//** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

g/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

//** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

q/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

B/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

d/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

g/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

"/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

;/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}


/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

p/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

{/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

h/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

N/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

v/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

I/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

M/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

y/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

}/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

f/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

"/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

./** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

./** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

//** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

//** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

h/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

//** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

v/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

S/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

h/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

"/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

;/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}


/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

p/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

{/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

g/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

S/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

h/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

H/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

}/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

f/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

"/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

./** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

./** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

//** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

//** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

h/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

//** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

g/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

H/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

"/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

;/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}


/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

p/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

{/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

f/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

u/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

T/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

x/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

P/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

h/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

,/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

f/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

u/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

T/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

x/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

S/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

h/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

S/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

q/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

,/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

k/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

S/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

h/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

S/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

q/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

}/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

f/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

"/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

./** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

./** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

//** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

//** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

h/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

//** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

q/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

S/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

h/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

"/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

;/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}


/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

p/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

{/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

p/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

L/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

k/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

}/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

f/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

"/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

./** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

./** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

//** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

//** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

h/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

//** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

p/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

T/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

x/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

"/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

;/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}


/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

p/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

{/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

g/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

W/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

k/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

p/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

}/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

f/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

"/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

./** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

//** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

g/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

N/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

v/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

"/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

;/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}


/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}


/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

w/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

k/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

p/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

=/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

g/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

W/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

k/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

p/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

(/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

)/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

;/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}


/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

b/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

k/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

=/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

w/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

k/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

p/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

./** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

v/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

[/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

0/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

]/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

;/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}


/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

f/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

d/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

=/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

k/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

d/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

p/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

S/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

y/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

(/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

j/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

(/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

p/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

d/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

(/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

)/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

,/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

"/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

k/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

d/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

w/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

-/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

b/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

h/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

-/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

"/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

)/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

)/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

;/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}


/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

b/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

d/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

g/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

:/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

S/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

q/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

B/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

d/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

g/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

;/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}


/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}


/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

y/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

f/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

u/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

d/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

(/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

b/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

:/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

g/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

,/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

w/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

k/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

:/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

(/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

)/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

=/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

>/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

P/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

</** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

u/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

k/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

w/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

>/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

)/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

:/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

P/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

</** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

u/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

b/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

>/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

{/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}


/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

d/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

=/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

p/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

f/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

./** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

w/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

(/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

)/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

;/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}


/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

w/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

w/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

k/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

(/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

)/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

;/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}


/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

=/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

p/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

f/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

./** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

w/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

(/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

)/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

-/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

d/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

;/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}


/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

./** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

g/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

(/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

`/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

$/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

{/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

b/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

}/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

:/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

$/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

{/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

./** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

F/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

x/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

d/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

(/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

0/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

)/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

}/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

`/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

)/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

;/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}


/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

u/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

;/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}


/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

}/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}


/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}


/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

y/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

f/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

u/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

R/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

u/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

(/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

:/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

b/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

)/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

:/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

P/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

</** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

v/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

d/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

>/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

{/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}


/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

f/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

(/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

)/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

w/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

b/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

d/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

g/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

./** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

x/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

u/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

(/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

"/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

B/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

E/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

G/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

I/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

N/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

I/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

M/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

M/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

E/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

D/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

I/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

A/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

T/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

E/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

"/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

)/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

;/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}


/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

f/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

(/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

f/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

b/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

u/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

d/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

M/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

S/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

(/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

w/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

k/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

p/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

)/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

)/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}


/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

w/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

b/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

d/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

g/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

./** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

x/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

u/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

(/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

./** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

q/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

u/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

y/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

,/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

./** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

v/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

u/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

)/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

;/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}


/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

f/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

(/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

)/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

w/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

b/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

d/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

g/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

./** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

x/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

u/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

(/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

"/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

C/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

O/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

M/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

M/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

I/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

T/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

"/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

)/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

;/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}


/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

}/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}


/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}


/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

b/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

f/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

A/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

(/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

y/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

(/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

)/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

=/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

>/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

{/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}


/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

p/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

y/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

d/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

=/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

J/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

S/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

O/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

N/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

./** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

g/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

f/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

y/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

(/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

w/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

k/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

p/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

)/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

;/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}


/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

./** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

g/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

(/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}


/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

`/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

w/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

k/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

p/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

:/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

$/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

{/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

b/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

k/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

./** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

h/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

p/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

./** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

g/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

h/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

}/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

h/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

p/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

,/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

d/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

u/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

$/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

{/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

(/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

p/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

y/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

d/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

./** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

g/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

h/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

//** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

1/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

6/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

)/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

./** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

F/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

x/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

d/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

(/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

1/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

)/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

}/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

M/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

U/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

T/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

F/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

-/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

1/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

6/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

u/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

,/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

$/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

{/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

(/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

B/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

u/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

f/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

f/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

./** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

b/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

y/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

L/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

g/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

h/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

(/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

p/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

y/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

d/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

)/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

//** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

1/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

6/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

)/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

./** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

F/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

x/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

d/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

(/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

1/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

)/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

}/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

M/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

B/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

U/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

T/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

F/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

-/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

8/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

`/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

,/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}


/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

)/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

;/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}


/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

./** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

g/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

(/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

`/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

p/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

u/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

:/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

$/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

{/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

b/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

u/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

d/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

M/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

S/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

(/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

w/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

k/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

p/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

)/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

./** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

g/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

h/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

}/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

`/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

)/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

;/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}


/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

b/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

d/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

g/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

=/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

w/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

S/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

q/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

B/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

d/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

g/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

./** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

g/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

d/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

(/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

j/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

(/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

f/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

d/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

,/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

"/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

k/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

d/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

w/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

./** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

d/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

b/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

"/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

)/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

)/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

;/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}


/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

w/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

d/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

(/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

"/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

v/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

S/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

Q/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

L/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

(/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

u/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

p/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

f/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

h/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

d/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

u/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

)/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

"/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

,/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

(/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

)/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

=/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

>/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}


/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

b/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

d/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

g/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

./** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

x/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

u/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

(/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

u/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

p/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

W/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

k/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

p/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

S/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

q/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

,/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

[/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

p/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

y/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

d/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

,/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

"/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

"/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

]/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

)/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

,/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}


/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

)/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

;/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}


/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

w/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

d/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

(/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

"/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

u/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

S/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

Q/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

L/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

,/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

"/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

,/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

(/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

)/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

=/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

>/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

R/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

u/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

(/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

u/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

)/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

)/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

;/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}


/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

w/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

d/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

(/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

"/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

u/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

S/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

Q/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

L/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

,/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

p/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

"/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

,/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

(/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

)/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

=/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

>/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

R/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

u/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

(/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

f/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

)/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

)/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

;/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}


/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

w/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

d/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

(/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

"/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

f/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

u/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

-/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

x/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

h/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

S/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

Q/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

L/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

(/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

3/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

h/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

)/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

"/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

,/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

(/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

)/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

=/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

>/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}


/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

b/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

d/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

g/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

./** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

(/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

f/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

u/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

T/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

x/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

S/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

h/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

S/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

q/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

,/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

[/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

b/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

k/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

./** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

d/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

,/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

f/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

u/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

T/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

x/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

P/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

h/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

(/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

"/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

灯/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

塔/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

潮/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

"/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

)/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

]/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

)/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

,/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}


/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

)/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

;/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}


/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

w/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

d/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

(/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

"/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

L/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

I/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

K/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

E/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

h/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

S/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

Q/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

L/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

(/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

2/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

h/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

)/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

"/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

,/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

(/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

)/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

=/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

>/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}


/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

b/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

d/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

g/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

./** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

(/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

k/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

S/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

h/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

S/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

q/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

,/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

[/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

b/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

k/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

./** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

d/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

,/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

`/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

%/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

$/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

{/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

p/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

L/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

k/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

(/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

"/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

灯/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

塔/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

"/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

)/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

}/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

%/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

`/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

]/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

)/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

,/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}


/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

)/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

;/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}


/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

}/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

,/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

6/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

0/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

0/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

_/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

0/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

0/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

0/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

)/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

;/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}


/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}


/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

f/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

A/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

(/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

(/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

)/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

=/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

>/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

{/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}


/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

b/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

d/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

g/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

./** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

(/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

)/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

;/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}


/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

S/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

y/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

(/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

f/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

d/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

,/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

{/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

u/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

v/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

:/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

u/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

,/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

f/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

:/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

u/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

}/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

)/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

;/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}


/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

}/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

)/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

;/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}


/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}


/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

d/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

b/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

(/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

"/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

1/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

,/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

5/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

0/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

0/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

h/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

p/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

x/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

3/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

,/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

0/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

0/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

0/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

h/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

,/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

2/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

v/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

h/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

"/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

,/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

(/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

)/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

=/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

>/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

{/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}


/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

b/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

h/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

(/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

"/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

v/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

:/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

d/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

u/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

J/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

S/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

O/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

N/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

x/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

"/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

,/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

(/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

)/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

=/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

>/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

{/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}


/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

J/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

S/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

O/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

N/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

./** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

g/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

f/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

y/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

(/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

w/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

k/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

p/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

)/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

;/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}


/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

}/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

)/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

;/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}


/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}


/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

b/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

h/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

(/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

"/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

:/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

b/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

u/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

d/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

h/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

f/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

u/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

"/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

,/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

(/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

)/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

=/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

>/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

{/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}


/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

b/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

u/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

d/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

M/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

S/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

(/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

w/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

k/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

p/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

)/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

;/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}


/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

}/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

)/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

;/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}


/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}


/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

b/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

h/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

(/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

"/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

h/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

:/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

v/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

h/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

f/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

3/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

-/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

h/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

p/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

h/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

"/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

,/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

(/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

)/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

=/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

>/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

{/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}


/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

h/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

N/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

v/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

I/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

M/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

y/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

(/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

b/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

k/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

,/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

"/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

灯/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

塔/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

潮/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

"/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

)/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

;/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}


/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

}/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

)/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

;/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}


/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}


/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

b/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

h/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

(/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

"/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

h/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

:/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

v/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

h/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

d/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

g/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

w/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

h/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

1/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

0/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

0/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

d/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

b/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

h/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

"/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

,/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

(/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

)/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

=/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

>/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

{/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}


/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

v/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

=/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

h/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

N/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

v/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

I/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

M/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

y/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

(/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

b/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

k/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

,/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

"/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

灯/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

塔/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

"/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

)/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

;/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}


/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

d/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

b/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

H/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

=/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

b/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

o/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

k/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

./** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

h/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

p/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

./** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

(/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

0/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

,/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

1/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

0/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

0/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

)/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

./** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

p/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

(/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

(/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

)/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

=/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

>/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

(/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

{/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

./** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

./** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

./** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

,/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

n/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

p/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

p/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

:/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

"/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

"/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

,/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

d/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

:/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

./** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

d/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

}/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

)/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

)/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

;/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}


/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

m/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

g/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

S/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

r/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

c/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

h/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

H/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

(/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

d/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

b/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

a/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

H/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

t/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

s/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

,/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

l/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

i/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

v/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

e/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

)/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

;/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}


/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

 /** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

}/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

)/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

;/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}


/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

}/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

)/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

;/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}


/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

