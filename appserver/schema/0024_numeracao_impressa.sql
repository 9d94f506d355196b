-- Printed numbers of paper bills of lading given by the print queue. The number itself stays in
-- CONHECIMENTO.Conhecimento; this mark tells a number the queue stored (a failed print keeps it
-- for the next attempt) from the entry's provisional one.
ALTER TABLE CONHECIMENTO ADD COLUMN NumeradoNaImpressao VARCHAR(3);

-- A bill made from a minuta names the minuta's number; a minuta turned into a bill is marked.
ALTER TABLE CONHECIMENTO ADD COLUMN Minuta VARCHAR(8);
ALTER TABLE CONHECIMENTO ADD COLUMN CtrcGerado VARCHAR(3);

-- An invoice put on a minuta: the original row points to the minuta that took it, and the copy
-- on the minuta points back to the bill it came from (the warehouse report looks for that copy).
ALTER TABLE ConhecimentoNotaFiscal ADD COLUMN FilialMinuta CHAR(2);
ALTER TABLE ConhecimentoNotaFiscal ADD COLUMN ControleMinuta CHAR(12);
CREATE INDEX IX_ConhecimentoNotaFiscal_Minuta ON ConhecimentoNotaFiscal (FilialMinuta, ControleMinuta, NotaFiscal);
CREATE INDEX IX_CONHECIMENTO_Minuta ON CONHECIMENTO (Minuta);
