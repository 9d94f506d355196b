-- Pickup orders: the order, its measured packages, free-text lines and history. The server
-- gives Controle and Coleta from counters of the entering branch and Ordem, Linha and Sequencia
-- as the order's greatest stored value plus one when the provider stores a new row.
-- DataDaColeta holds null while the goods are not collected (never a zero date).

CREATE TABLE Coleta (
    FilialLancamento CHAR(2) NOT NULL,
    Controle CHAR(12) NOT NULL,
    Empresa CHAR(2) NOT NULL,
    FilialOrigem CHAR(2) NOT NULL,
    Coleta CHAR(8) NOT NULL,
    SerieDaColeta VARCHAR(12),
    ColetaAutomatica CHAR(3),
    Pedido DATETIME NOT NULL,
    PedidoDataHora DATETIME,
    DataParaColeta DATETIME NOT NULL,
    RetirarDas VARCHAR(5),
    Almoco VARCHAR(14),
    RetirarAte CHAR(5),
    CadastroDestinatario VARCHAR(25) NOT NULL,
    CnpjRemetente CHAR(20) NOT NULL,
    CnpjDestinatario CHAR(20),
    Cidade VARCHAR(60),
    Uf CHAR(2),
    FilialDestino CHAR(2),
    Usuario CHAR(15),
    Pessoa VARCHAR(30),
    CifFob CHAR(3),
    NotaFiscal VARCHAR(50),
    Natureza VARCHAR(30),
    Especie VARCHAR(30),
    Volumes FLOAT,
    Peso FLOAT,
    PesoCubado FLOAT,
    TipoDeEnderecoRemetente VARCHAR(26),
    EnderecoRemetente VARCHAR(60),
    NumeroRemetente VARCHAR(40),
    BairroRemetente VARCHAR(60),
    CidadeRemetente VARCHAR(60),
    UfRemetente CHAR(2),
    CepRemetente CHAR(9),
    ColetaComplemento VARCHAR(60),
    TelefoneRemetente VARCHAR(20),
    ChaveDoSetor CHAR(10),
    Placa VARCHAR(10),
    SegundaPlaca VARCHAR(10),
    Motorista VARCHAR(60),
    RG VARCHAR(20),
    CNH VARCHAR(20),
    Telefone VARCHAR(20),
    TipoDeVeiculo VARCHAR(50),
    CobrarTarifaDeColeta VARCHAR(3),
    TarifaDeColeta FLOAT,
    SituacaoDaColeta VARCHAR(60) DEFAULT 'AGUARDANDO COLETAR',
    DataDaColeta DATETIME,
    SituacaoImpressao VARCHAR(20),
    DataHoraImpressao DATETIME,
    SerieDaRelacaoDeEntregaColeta CHAR(3),
    RelacaoDeEntregaColeta CHAR(8),
    FilialCte VARCHAR(2),
    ControleCte CHAR(12),
    -- the customer-service screens' vehicle of the order (Motorista stays the driver's name)
    CnpjTransportadora VARCHAR(20),
    PlacaDoVeiculo VARCHAR(10),
    TabelaDoVeiculo VARCHAR(20),
    CONSTRAINT PK_Coleta PRIMARY KEY (FilialLancamento, Controle)
);
CREATE UNIQUE INDEX UX_Coleta_Numero ON Coleta (FilialLancamento, Coleta);
CREATE INDEX IX_Coleta_Origem ON Coleta (FilialOrigem, Coleta);
CREATE INDEX IX_Coleta_Remetente ON Coleta (CnpjRemetente, Pedido);
CREATE INDEX IX_Coleta_Destinatario ON Coleta (CnpjDestinatario, Pedido);
CREATE INDEX IX_Coleta_ImpressaoOrigem ON Coleta (FilialOrigem, SituacaoImpressao);
CREATE INDEX IX_Coleta_ImpressaoLancamento ON Coleta (FilialLancamento, SituacaoImpressao);
CREATE INDEX IX_Coleta_Cte ON Coleta (FilialCte, ControleCte);

CREATE TABLE ColetaCubagem (
    FilialLancamento CHAR(2) NOT NULL,
    Controle CHAR(12) NOT NULL,
    Ordem CHAR(3) NOT NULL,
    NotaFiscal CHAR(12) NOT NULL,
    Altura FLOAT,
    Largura FLOAT,
    Comprimento FLOAT,
    Quantidade INTEGER,
    MetragemCubica FLOAT,
    CONSTRAINT PK_ColetaCubagem PRIMARY KEY (FilialLancamento, Controle, Ordem)
);

CREATE TABLE ColetaObservacao (
    FilialLancamento CHAR(2) NOT NULL,
    Controle CHAR(12) NOT NULL,
    Linha CHAR(3) NOT NULL,
    Observacao VARCHAR(100),
    CONSTRAINT PK_ColetaObservacao PRIMARY KEY (FilialLancamento, Controle, Linha)
);

CREATE TABLE ColetaHistorico (
    FilialLancamento CHAR(2) NOT NULL,
    Controle CHAR(12) NOT NULL,
    Sequencia CHAR(3) NOT NULL,
    Usuario CHAR(15),
    Historico VARCHAR(255),
    CONSTRAINT PK_ColetaHistorico PRIMARY KEY (FilialLancamento, Controle, Sequencia)
);

-- The delivery lists' link to their pickup orders; the cancellation reads it.
CREATE TABLE IF NOT EXISTS RelacaoDeEntregaColeta (
    Filial CHAR(2) NOT NULL,
    Serie CHAR(3) NOT NULL,
    RelacaoDeEntrega CHAR(8) NOT NULL,
    FilialLancamento CHAR(2) NOT NULL,
    Controle CHAR(12) NOT NULL,
    FilialOrigem CHAR(2),
    Coleta CHAR(8),
    CnpjRemetente VARCHAR(20),
    Peso FLOAT,
    Volumes FLOAT,
    SituacaoImpressao VARCHAR(20),
    SituacaoDaColeta VARCHAR(60),
    Remetente VARCHAR(60),
    CONSTRAINT PK_RelacaoDeEntregaColeta PRIMARY KEY (Filial, Serie, RelacaoDeEntrega, FilialLancamento, Controle)
);
CREATE INDEX IF NOT EXISTS IX_RelacaoDeEntregaColeta_Coleta ON RelacaoDeEntregaColeta (FilialLancamento, Controle);
