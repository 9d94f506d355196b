-- The entry's "Disponibilizar para Faturamento", kept on the bill: the server puts an issued bill
-- into the billing queue when its CT-e is authorised or its paper form printed, unless the clerk
-- unticked it ("NAO"). Bills stored before it (null) are queued.
ALTER TABLE CONHECIMENTO ADD COLUMN DisponibilizarFaturamento VARCHAR(3);
