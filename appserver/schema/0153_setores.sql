-- Sectors and zoning: the columns the loads, routing and EDI screens read, and the Geomapas
-- street file.

-- "SIM": a fixed sector kept by hand; "NAO": one learned while zoning bills by hand.
ALTER TABLE SetorCliente ADD COLUMN SetorEspecial CHAR(3);

-- The branch that delivers in the sector (the sector reports page by it).
ALTER TABLE SETOR ADD COLUMN FilialDestino CHAR(2);

-- The sector's natural key beside its surrogate, kept in step with SETOR by the back-end file
-- of this group; the Geomapas generation writes ranges by it.
ALTER TABLE SETORCEP ADD COLUMN TipoDeSetor CHAR(3);
ALTER TABLE SETORCEP ADD COLUMN CodigoDaCidade CHAR(6);
ALTER TABLE SETORCEP ADD COLUMN CodigoDoSetor CHAR(6);

-- Users name a sector by kind, city and code: one sector a natural key, so a repeated Geomapas
-- generation finds the sector it made and a chosen natural key reads one sector.
CREATE UNIQUE INDEX IF NOT EXISTS UX_SETOR_Natural ON SETOR (TipoDeSetor, CodigoDaCidade, CodigoDoSetor);
CREATE INDEX IF NOT EXISTS IX_SETORCEP_Natural ON SETORCEP (TipoDeSetor, CodigoDaCidade, CodigoDoSetor);
-- the zoning seeks the last range of a kind starting at or before a postal code
CREATE INDEX IF NOT EXISTS IX_SETORCEP_Tipo ON SETORCEP (TipoDeSetor, CepInicial);
CREATE INDEX IF NOT EXISTS IX_SetorCliente_Cnpj ON SetorCliente (Cnpj);

-- The Geomapas street file: one row per street postal code, loaded from outside the system.
-- RefGeo's leading digits are the Geomapas sector number.
CREATE TABLE IF NOT EXISTS LOGRA (
    Cep VARCHAR(8) NOT NULL,
    Tipo VARCHAR(3),
    Nome VARCHAR(60),
    RefGeo VARCHAR(8),
    Municipio VARCHAR(25),
    Regiao VARCHAR(60),
    MACROZONA VARCHAR(15),
    DISTRITO VARCHAR(20),
    CONSTRAINT PK_LOGRA PRIMARY KEY (Cep)
);
CREATE INDEX IF NOT EXISTS IX_LOGRA_Nome ON LOGRA (Nome);
CREATE INDEX IF NOT EXISTS IX_LOGRA_Municipio ON LOGRA (Municipio);
