-- The demo seeds already run on this database, one row per server module that seeds the demo:
-- a seed runs once, whatever the users did afterwards to the rows it wrote.
CREATE TABLE IF NOT EXISTS SementeDaDemo (
    Semente VARCHAR(100) NOT NULL,
    SemeadaEm DATETIME NOT NULL,
    CONSTRAINT PK_SementeDaDemo PRIMARY KEY (Semente)
);
