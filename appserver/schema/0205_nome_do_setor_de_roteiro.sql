-- The delivery reports print the routing sector under its name, which the older sector list kept
-- beside its code.
ALTER TABLE SETORES ADD COLUMN NomeDoSetor VARCHAR(60);
