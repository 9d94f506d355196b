-- The client's sector a bill is zoned in, read by the manifest built sector by sector.
ALTER TABLE CONHECIMENTO ADD COLUMN SetorDoCliente VARCHAR(20);

-- The bill series offered in lists: the general ones (no Cnpj) and a client's own.
CREATE TABLE IF NOT EXISTS ConhecimentoSerie (
    Sequencia INTEGER NOT NULL,
    SerieDoConhecimento VARCHAR(12) NOT NULL,
    Cnpj VARCHAR(20) DEFAULT '',
    Descricao VARCHAR(60),
    CONSTRAINT PK_ConhecimentoSerie PRIMARY KEY (Sequencia)
);

-- The delivery zone a bill was put in: its routing group (branch and group key) and its sector's
-- type, city and code, read by the trip romaneio built by group.
ALTER TABLE CONHECIMENTO ADD COLUMN FilialGrupo CHAR(2);
ALTER TABLE CONHECIMENTO ADD COLUMN Grupo CHAR(10);
ALTER TABLE CONHECIMENTO ADD COLUMN TipoDeSetor CHAR(3);
ALTER TABLE CONHECIMENTO ADD COLUMN CodigoDaCidade CHAR(6);
ALTER TABLE CONHECIMENTO ADD COLUMN CodigoDoSetor CHAR(6);
