-- Clients and the registers around them: the commission scheme of a client's sellers, the region
-- catalogue, the clients' internet logins, the clients of a sector and the routing groups of
-- sectors. The sector table itself (SETOR, SETORCEP) belongs to the sector register.

-- Which parts of the freight count for the seller's commission ("SIM"/"NAO").
ALTER TABLE ClienteVendedor ADD COLUMN PagaFretePeso VARCHAR(3);
ALTER TABLE ClienteVendedor ADD COLUMN PagaFreteValor VARCHAR(3);
ALTER TABLE ClienteVendedor ADD COLUMN PagaFretePercentual VARCHAR(3);
ALTER TABLE ClienteVendedor ADD COLUMN PagaFretePesoExcedente VARCHAR(3);
ALTER TABLE ClienteVendedor ADD COLUMN PagaFreteCat VARCHAR(3);
ALTER TABLE ClienteVendedor ADD COLUMN PagaFreteDespacho VARCHAR(3);
ALTER TABLE ClienteVendedor ADD COLUMN PagaFretePorNotaFiscal VARCHAR(3);
ALTER TABLE ClienteVendedor ADD COLUMN PagaFreteTaxas VARCHAR(3);
ALTER TABLE ClienteVendedor ADD COLUMN PagaFreteGris VARCHAR(3);
ALTER TABLE ClienteVendedor ADD COLUMN PagaFretePedagio VARCHAR(3);
ALTER TABLE ClienteVendedor ADD COLUMN PagaFreteSeguro VARCHAR(3);
ALTER TABLE ClienteVendedor ADD COLUMN PagaFreteColeta VARCHAR(3);
ALTER TABLE ClienteVendedor ADD COLUMN PagaFreteEntrega VARCHAR(3);
ALTER TABLE ClienteVendedor ADD COLUMN PagaFreteOutros VARCHAR(3);
ALTER TABLE ClienteVendedor ADD COLUMN PagaFreteAdeme VARCHAR(3);
ALTER TABLE ClienteVendedor ADD COLUMN PagaAcrescimo VARCHAR(3);
ALTER TABLE ClienteVendedor ADD COLUMN DeduzDesconto VARCHAR(3);
ALTER TABLE ClienteVendedor ADD COLUMN PagaFreteIcms VARCHAR(3);
ALTER TABLE ClienteVendedor ADD COLUMN PagaSomenteFatLiq VARCHAR(3);

-- The payer's choice of receiving the CT-e XML ("Envia XML do CT-e para este Cliente?").
ALTER TABLE CLIENTE ADD COLUMN EnviaXMLTomador VARCHAR(3);

CREATE TABLE IF NOT EXISTS REGIAO (
    Regiao VARCHAR(6) NOT NULL,
    Descricao VARCHAR(60),
    CONSTRAINT PK_REGIAO PRIMARY KEY (Regiao)
);

-- Senha holds a password hash, never the typed text.
CREATE TABLE IF NOT EXISTS CLIENTEACESSOLOGIN (
    Codigo VARCHAR(6) NOT NULL,
    Login VARCHAR(20),
    Senha VARCHAR(200),
    CONSTRAINT PK_CLIENTEACESSOLOGIN PRIMARY KEY (Codigo)
);

CREATE TABLE IF NOT EXISTS CLIENTEACESSOCNPJ (
    Codigo VARCHAR(6) NOT NULL,
    Cnpj VARCHAR(20) NOT NULL,
    CONSTRAINT PK_CLIENTEACESSOCNPJ PRIMARY KEY (Codigo, Cnpj)
);

CREATE TABLE IF NOT EXISTS SetorCliente (
    ChaveDoSetor CHAR(10) NOT NULL,
    Cnpj VARCHAR(20) NOT NULL,
    CONSTRAINT PK_SetorCliente PRIMARY KEY (ChaveDoSetor, Cnpj)
);

CREATE TABLE IF NOT EXISTS Grupo (
    ChaveDoGrupo CHAR(10) NOT NULL,
    Filial CHAR(2),
    OrdemDoGrupo VARCHAR(20),
    NomeDoGrupo VARCHAR(60),
    CONSTRAINT PK_Grupo PRIMARY KEY (ChaveDoGrupo)
);
CREATE INDEX IX_Grupo_Filial ON Grupo (Filial, OrdemDoGrupo);

-- A sector belongs to at most one group of a branch.
CREATE TABLE IF NOT EXISTS GrupoSetor (
    Filial VARCHAR(2) NOT NULL,
    ChaveDoGrupo CHAR(10) NOT NULL,
    ChaveDoSetor CHAR(10) NOT NULL,
    OrdemDoSetor INTEGER,
    ValorAdicional FLOAT,
    ValorPorEntrega FLOAT,
    ValorPorColeta FLOAT,
    DistanciaEmKM FLOAT,
    CONSTRAINT PK_GrupoSetor PRIMARY KEY (ChaveDoGrupo, ChaveDoSetor),
    CONSTRAINT UK_GrupoSetor_Setor UNIQUE (Filial, ChaveDoSetor)
);
