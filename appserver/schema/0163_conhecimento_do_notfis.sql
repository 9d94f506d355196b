-- The bill a recipient of a received NOTFIS made: a second generation of the file finds it and
-- makes none. Written only by the generation method.
ALTER TABLE EDINOTFIS30AREG312 ADD COLUMN FilialLancamentoGerado VARCHAR(2);
ALTER TABLE EDINOTFIS30AREG312 ADD COLUMN ControleGerado VARCHAR(12);
