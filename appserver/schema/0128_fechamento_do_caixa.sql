-- The balance rows a cash closing writes ("SALDO" at its date, "SALDO ANTERIOR" the day after)
-- are the closing's: "SIM" here marks them, the server alone writes it, and the cash book's rule
-- neither changes nor deletes them. The next closing starts from them and the last closing's date
-- is read from them, never from a history a user can type. The closings stored before carry
-- their own order markers, which no movement takes.
ALTER TABLE Caixa ADD COLUMN Fechamento VARCHAR(3);
UPDATE Caixa SET Fechamento = 'SIM' WHERE OrdemDeLancamento IN ('000000', '999999');
