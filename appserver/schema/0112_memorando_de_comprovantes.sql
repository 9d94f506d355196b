-- Whether a delivered bill already went to its shipper in a proof-of-delivery memo: empty until
-- the memo that listed it printed, then "SIM".
ALTER TABLE CONHECIMENTO ADD COLUMN Memorando CHAR(3);
CREATE INDEX IX_CONHECIMENTO_LactoDaEntrega ON CONHECIMENTO (FilialLancamento, DataLactoDataDeEntrega);
