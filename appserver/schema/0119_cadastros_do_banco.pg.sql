-- The bank code registers of collection: coded instructions and occurrences take descriptions
-- of 100 characters, the instructions the integer complement the outside boleto component
-- reads, and a return occurrence the register's bank and code of 6 characters.
ALTER TABLE BANCOINSTRUCAO ALTER COLUMN Descricao TYPE VARCHAR(100) COLLATE ci;
ALTER TABLE BANCOINSTRUCAO ADD COLUMN Complemento INTEGER;
ALTER TABLE BANCOOCORRENCIAREMESSA ALTER COLUMN Descricao TYPE VARCHAR(100) COLLATE ci;
ALTER TABLE BANCOOCORRENCIARETORNO ALTER COLUMN Banco TYPE VARCHAR(6) COLLATE ci;
ALTER TABLE BANCOOCORRENCIARETORNO ALTER COLUMN Codigo TYPE VARCHAR(6) COLLATE ci;
