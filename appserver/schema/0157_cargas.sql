-- Loads: what leaves a branch together on one of the carrier's vehicles or with a partner
-- carrier, and the documents it holds. The number is the branch's counter
-- ("Carga.<branch>"); the status changes only through the server's methods, which also record
-- the delivery list or manifest made from the load and the shipment notice sent for it.
CREATE TABLE Carga (
    FilialLancamento CHAR(2) NOT NULL,
    NumeroDaCarga CHAR(12) NOT NULL,
    Data DATETIME,
    Situacao VARCHAR(30),
    Tipo VARCHAR(12),
    PlacaDoVeiculo CHAR(8),
    CnpjParceiro VARCHAR(20),
    Doca VARCHAR(20),
    DataDeCarregamento DATETIME,
    HorarioDeCarregamento CHAR(5),
    Observacao VARCHAR(200),
    Pallets INTEGER,
    PalletsChep INTEGER,
    Frete FLOAT,
    Adicional FLOAT,
    Descarga FLOAT,
    Outros FLOAT,
    AvisoDeEmbarque VARCHAR(50),
    -- what the server made from the load
    FilialDaRelacao CHAR(2),
    SerieDaRelacao VARCHAR(12),
    RelacaoDeEntrega CHAR(8),
    FilialDoManifesto CHAR(2),
    Manifesto VARCHAR(12),
    Viagem VARCHAR(12),
    AvisoDeEmbarqueEm DATETIME,
    CONSTRAINT PK_Carga PRIMARY KEY (FilialLancamento, NumeroDaCarga)
);
CREATE INDEX IX_Carga_Situacao ON Carga (FilialLancamento, Situacao, Data);

CREATE TABLE CargaItem (
    FilialLancamento CHAR(2) NOT NULL,
    NumeroDaCarga CHAR(12) NOT NULL,
    TipoDeDocumento CHAR(6) NOT NULL,
    Filial CHAR(2) NOT NULL,
    Controle CHAR(12) NOT NULL,
    Numero CHAR(12) NOT NULL,
    Serie CHAR(12) NOT NULL,
    ChaveDoSetor CHAR(10),
    SetorDoCliente CHAR(20),
    CnpjDestinatario CHAR(20),
    CnpjRemetente CHAR(20),
    Emissao DATETIME,
    Peso FLOAT,
    Valor FLOAT,
    Volumes INTEGER,
    DataEntrega DATETIME,
    ControleCNH CHAR(12),
    -- the branch that entered the bill (FilialLancamento of Conhecimento); empty: the load's
    FilialLancamentoCNH CHAR(2),
    SerieDoConhecimento VARCHAR(12),
    Conhecimento CHAR(12),
    FreteValor FLOAT,
    Exportado CHAR(3),
    ArquivoRetorno VARCHAR(50),
    CONSTRAINT PK_CargaItem PRIMARY KEY (FilialLancamento, NumeroDaCarga, TipoDeDocumento, Filial, Controle, Numero, Serie)
);
-- a document is in at most one load of a branch: found by its own key
CREATE INDEX IX_CargaItem_Documento ON CargaItem (FilialLancamento, TipoDeDocumento, Filial, Controle, Numero);
CREATE INDEX IX_CargaItem_Conhecimento ON CargaItem (FilialLancamento, ControleCNH);

-- A delivery list made for a partner carrier's load goes without vehicle and names the partner.
ALTER TABLE RelacaoDeEntrega ADD COLUMN CnpjParceiro VARCHAR(20);

-- The store group a recipient belongs to, by which the load trees group the stores.
ALTER TABLE CLIENTE ADD COLUMN Grupo VARCHAR(20);
