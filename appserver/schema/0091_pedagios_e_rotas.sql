-- Toll plazas, toll routes, distances between branches and freight-contract values.

ALTER TABLE Pedagio ADD COLUMN Uf CHAR(2);
ALTER TABLE Pedagio ADD COLUMN Concessionaria VARCHAR(30);
ALTER TABLE Pedagio ADD COLUMN Km FLOAT;
ALTER TABLE Pedagio ADD COLUMN Tipo VARCHAR(20);

-- One plaza may be added to a route more than once: a sequence joins the key (1 for the first).
CREATE TABLE PedagioRotaSequencia (
    CodigoDaRota CHAR(5) NOT NULL,
    CodigoDoPedagio CHAR(5) NOT NULL,
    Sequencia INTEGER NOT NULL DEFAULT 1,
    Sentido INTEGER,
    CONSTRAINT PK_PedagioRotaSequencia PRIMARY KEY (CodigoDaRota, CodigoDoPedagio, Sequencia)
);
INSERT INTO PedagioRotaSequencia (CodigoDaRota, CodigoDoPedagio, Sequencia, Sentido)
    SELECT CodigoDaRota, CodigoDoPedagio, 1, Sentido FROM PedagioRota;
DROP TABLE PedagioRota;
ALTER TABLE PedagioRotaSequencia RENAME TO PedagioRota;
CREATE INDEX IX_PedagioRota_Pedagio ON PedagioRota (CodigoDoPedagio);

CREATE TABLE IF NOT EXISTS KMEntreFiliais (
    FilialOrigem CHAR(2) NOT NULL,
    FilialDestino CHAR(2) NOT NULL,
    Kilometros FLOAT,
    CONSTRAINT PK_KMEntreFiliais PRIMARY KEY (FilialOrigem, FilialDestino)
);

CREATE TABLE IF NOT EXISTS TabelaDeValoresContratoDeFrete (
    FilialOrigem CHAR(2) NOT NULL,
    FilialDestino CHAR(2) NOT NULL,
    VeiculoTipo CHAR(3) NOT NULL,
    Valor FLOAT,
    CONSTRAINT PK_TabelaDeValoresContratoDeFrete PRIMARY KEY (FilialOrigem, FilialDestino, VeiculoTipo)
);
