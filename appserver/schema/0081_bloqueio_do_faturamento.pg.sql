-- The owner of a block code reads "SISTEMA" or "USUARIO": the column takes twenty characters,
-- compared like every other text column.
ALTER TABLE FATURAMENTOBLOQUEIO ALTER COLUMN Sistema TYPE VARCHAR(20) COLLATE ci;
