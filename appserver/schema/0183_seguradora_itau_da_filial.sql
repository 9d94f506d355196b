-- The branch's policy with the insurer Itaú Seguros, written at the head of each line of the
-- CITNET file; kept by the branch register's page "Integrações".
ALTER TABLE FILIAL ADD COLUMN CiaSeguradoraItau VARCHAR(2);
ALTER TABLE FILIAL ADD COLUMN RamoDaApoliceItau VARCHAR(2);
ALTER TABLE FILIAL ADD COLUMN NumeroDaApoliceItau VARCHAR(7);
ALTER TABLE FILIAL ADD COLUMN SubGrupoDaApolice VARCHAR(3);
