-- The branch that received a file: the order-EDI methods reach a file, its rows and its orders
-- only from the branch that imported it.
ALTER TABLE EDIARQUIVO ADD COLUMN FilialImportacao CHAR(2);
