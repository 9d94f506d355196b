-- The owner of a block code reads "SISTEMA" or "USUARIO": the column takes twenty characters.
ALTER TABLE FATURAMENTOBLOQUEIO ALTER COLUMN Sistema TYPE VARCHAR(20);
