-- Trips, their manifests by destination, the bills and products loaded on each manifest and the
-- trip's observation lines. Numbers are the server's (NumeroDaViagem and Manifesto per branch,
-- Linha per trip); the details go with their trip or manifest when it is deleted, after the
-- provider has put their bills back on the boarding list.

CREATE TABLE Viagem (
    Filial CHAR(2) NOT NULL,
    NumeroDaViagem CHAR(8) NOT NULL,
    Placa CHAR(8),
    SegundaPlaca CHAR(8),
    Motorista VARCHAR(20),
    Proprietario VARCHAR(20),
    SegundoProprietario VARCHAR(20),
    Emissao DATETIME,
    DataSaida DATETIME,
    HoraSaida CHAR(5),
    DataPrevisaoChegada DATETIME,
    HoraPrevisaoChegada CHAR(5),
    Conferente VARCHAR(50),
    Arrumador VARCHAR(50),
    Lacre VARCHAR(100),
    Situacao VARCHAR(30),
    FilialContrato CHAR(2),
    ControleContrato CHAR(12),
    Usuario VARCHAR(15),
    DataHoraSaida DATETIME,
    CONSTRAINT PK_Viagem PRIMARY KEY (Filial, NumeroDaViagem)
);
CREATE INDEX IX_Viagem_Situacao ON Viagem (Filial, Situacao);
CREATE INDEX IX_Viagem_Emissao ON Viagem (Filial, Emissao);

CREATE TABLE ViagemObservacao (
    Filial CHAR(2) NOT NULL,
    NumeroDaViagem CHAR(8) NOT NULL,
    Linha CHAR(3) NOT NULL,
    Observacao VARCHAR(120),
    CONSTRAINT PK_ViagemObservacao PRIMARY KEY (Filial, NumeroDaViagem, Linha),
    CONSTRAINT FK_ViagemObservacao FOREIGN KEY (Filial, NumeroDaViagem)
        REFERENCES Viagem (Filial, NumeroDaViagem) ON DELETE CASCADE
);

CREATE TABLE ViagemManifesto (
    Filial CHAR(2) NOT NULL,
    NumeroDaViagem CHAR(8) NOT NULL,
    Serie VARCHAR(12) NOT NULL,
    Manifesto CHAR(8) NOT NULL,
    FilialDestino CHAR(2),
    CidadeDestino VARCHAR(60),
    UfDestino CHAR(2),
    ParceiroFilialDestino VARCHAR(20),
    CargaFracionadaOuCompleta VARCHAR(10) DEFAULT 'FRACIONADA',
    DataPrevisaoChegada DATETIME,
    Situacao VARCHAR(30),
    ManifestoExportado CHAR(3) DEFAULT 'NAO',
    CheckList CHAR(8),
    Emissao DATETIME,
    Usuario VARCHAR(15),
    DataHoraChegada DATETIME,
    CodigoDoErroMDFe CHAR(3),
    DescricaoDoErro VARCHAR(255),
    DAMDFE VARCHAR(44),
    NumeroDoLote VARCHAR(15),
    NumeroDoRecibo VARCHAR(15),
    NumeroDoProtocolo VARCHAR(15),
    XML_MDFe TEXT,
    ProtocoloDeCancelamento VARCHAR(15),
    XML_MDFeCancelada TEXT,
    FreteCif FLOAT,
    FreteFob FLOAT,
    PesoCif FLOAT,
    PesoFob FLOAT,
    PesoCifCub FLOAT,
    PesoFobCub FLOAT,
    Icms FLOAT,
    ValorNota FLOAT,
    PesoReal FLOAT,
    PesoCubado FLOAT,
    SeguroAcidente FLOAT,
    SeguroRoubo FLOAT,
    AliquotaSeguroAcidente FLOAT,
    AliquotaSeguroRoubo FLOAT,
    Carreteiro FLOAT,
    CONSTRAINT PK_ViagemManifesto PRIMARY KEY (Filial, NumeroDaViagem, Serie, Manifesto),
    CONSTRAINT FK_ViagemManifesto FOREIGN KEY (Filial, NumeroDaViagem)
        REFERENCES Viagem (Filial, NumeroDaViagem) ON DELETE CASCADE
);
-- Several screens find a manifest by branch and number alone; the DAMDFE finds its manifest.
CREATE INDEX IX_ViagemManifesto_Numero ON ViagemManifesto (Filial, Manifesto);
CREATE INDEX IX_ViagemManifesto_DAMDFE ON ViagemManifesto (DAMDFE);

CREATE TABLE ViagemManifestoConhecimento (
    Filial CHAR(2) NOT NULL,
    NumeroDaViagem CHAR(8) NOT NULL,
    Serie VARCHAR(12) NOT NULL,
    Manifesto CHAR(8) NOT NULL,
    FilialLancamento CHAR(2) NOT NULL,
    Controle CHAR(12) NOT NULL,
    Conhecimento CHAR(12),
    FilialDestino CHAR(2),
    Peso FLOAT,
    ValorDaNota FLOAT,
    FreteTotal FLOAT,
    Volumes INTEGER,
    Usuario VARCHAR(15),
    CONSTRAINT PK_ViagemManifestoConhecimento PRIMARY KEY (Filial, NumeroDaViagem, Serie, Manifesto, FilialLancamento, Controle),
    CONSTRAINT FK_ViagemManifestoConhecimento FOREIGN KEY (Filial, NumeroDaViagem, Serie, Manifesto)
        REFERENCES ViagemManifesto (Filial, NumeroDaViagem, Serie, Manifesto) ON DELETE CASCADE
);
-- Other subsystems take a bill off every manifest by its key.
CREATE INDEX IX_ViagemManifestoConhecimento_Cnh ON ViagemManifestoConhecimento (FilialLancamento, Controle);

CREATE TABLE ViagemManifestoProduto (
    Filial CHAR(2) NOT NULL,
    NumeroDaViagem CHAR(8) NOT NULL,
    Serie VARCHAR(12) NOT NULL,
    Manifesto CHAR(8) NOT NULL,
    CodigoDoProduto CHAR(6) NOT NULL,
    Descricao VARCHAR(50),
    Quantidade FLOAT,
    ValorUnitario FLOAT,
    Valor FLOAT,
    Situacao VARCHAR(10),
    QuantidadeBaixada FLOAT,
    CONSTRAINT PK_ViagemManifestoProduto PRIMARY KEY (Filial, NumeroDaViagem, Serie, Manifesto, CodigoDoProduto),
    CONSTRAINT FK_ViagemManifestoProduto FOREIGN KEY (Filial, NumeroDaViagem, Serie, Manifesto)
        REFERENCES ViagemManifesto (Filial, NumeroDaViagem, Serie, Manifesto) ON DELETE CASCADE
);

-- The bill details dialog lists what each invoice carries: ConhecimentoNotaFiscal.Conteudo (0029).
