-- A DHL pre-invoice is invoiced once: the invoices made from it and when, written by the
-- server's invoicing only, so a reopened screen cannot invoice it again.
ALTER TABLE EdiDHLReg001 ADD COLUMN Faturas VARCHAR(200);
ALTER TABLE EdiDHLReg001 ADD COLUMN FaturadaEm DATETIME;
