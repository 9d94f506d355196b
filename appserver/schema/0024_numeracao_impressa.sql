-- Printed numbers of paper bills of lading given by the print queue. The number itself stays in
-- CONHECIMENTO.Conhecimento; this mark tells a number the queue stored (a failed print keeps it
-- for the next attempt) from the entry's provisional one.
ALTER TABLE CONHECIMENTO ADD COLUMN NumeradoNaImpressao VARCHAR(3);
