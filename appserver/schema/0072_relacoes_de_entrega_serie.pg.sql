-- The list's series is twelve characters wide.
ALTER TABLE RelacaoDeEntrega ALTER COLUMN Serie TYPE VARCHAR(12) COLLATE ci;
ALTER TABLE RelacaoDeEntregaConhecimento ALTER COLUMN Serie TYPE VARCHAR(12) COLLATE ci;
ALTER TABLE RelacaoDeEntregaColeta ALTER COLUMN Serie TYPE VARCHAR(12) COLLATE ci;
