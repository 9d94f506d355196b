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
