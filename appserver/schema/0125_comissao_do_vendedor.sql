-- The seller's own commission percentage, printed beside the client's in the unbilled bills report.
ALTER TABLE VENDEDOR ADD COLUMN Comissao FLOAT;
