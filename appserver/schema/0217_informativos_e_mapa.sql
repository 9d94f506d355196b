-- The sender accounts' confirmation setting and the next scheduled sending of each kind; the
-- loading notices' log, which the report of informed clients reads; the map book's pages.
ALTER TABLE TipoDeInformacao ADD COLUMN ConfirmacaoDeEnvio CHAR(3);
CREATE TABLE IF NOT EXISTS TipoDeInformacaoExecucao (
    Filial VARCHAR(2) NOT NULL,
    TipoDeInformacao VARCHAR(30) NOT NULL,
    DataDeExecucao DATETIME,
    HoraDeExecucao VARCHAR(5),
    CONSTRAINT PK_TipoDeInformacaoExecucao PRIMARY KEY (Filial, TipoDeInformacao)
);
ALTER TABLE MercadoriaEmbarcada ADD COLUMN Filial CHAR(2);
ALTER TABLE MercadoriaEmbarcada ADD COLUMN NumeroDaViagem CHAR(8);
ALTER TABLE MercadoriaEmbarcada ADD COLUMN Enviado VARCHAR(3);
ALTER TABLE MercadoriaEmbarcada ADD COLUMN DataDeEnvio DATETIME;
ALTER TABLE MercadoriaEmbarcada ADD COLUMN DataHoraDeEnvio DATETIME;
CREATE INDEX IF NOT EXISTS IX_MercadoriaEmbarcada_Envio ON MercadoriaEmbarcada (DataDeEnvio);
CREATE TABLE IF NOT EXISTS Mapa (
    Pagina CHAR(3) NOT NULL,
    Mapa BLOB,
    MapaSuperior CHAR(3),
    MapaInferior CHAR(3),
    CONSTRAINT PK_Mapa PRIMARY KEY (Pagina)
);
