-- The freight entry kinds an installation adds are marked "USUARIO": three characters could not
-- hold them, so the printed contracts never found them.
ALTER TABLE ContaCorrenteParaFrete ALTER COLUMN Sistema TYPE VARCHAR(10) COLLATE ci;
