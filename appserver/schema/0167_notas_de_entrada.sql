-- The warehouse's entry invoices with their items, observations and order links; the receiving
-- lists an invoice is released to; the dock schedules; the warehouse's settings per branch and
-- user; the order's items. The invoice header and its order link began as the loads' stubs:
-- their columns are completed here.

ALTER TABLE NotaFiscalDeEntrada ADD COLUMN Entrada DATETIME;
ALTER TABLE NotaFiscalDeEntrada ADD COLUMN TotalDePaletes INTEGER;
ALTER TABLE NotaFiscalDeEntrada ADD COLUMN BaseDeCalculoDoIcms FLOAT;
ALTER TABLE NotaFiscalDeEntrada ADD COLUMN ValorDoIcms FLOAT;
ALTER TABLE NotaFiscalDeEntrada ADD COLUMN BaseDeCalculoDoIcmsSubstituicao FLOAT;
ALTER TABLE NotaFiscalDeEntrada ADD COLUMN ValorDoIcmsSubstituicao FLOAT;
ALTER TABLE NotaFiscalDeEntrada ADD COLUMN ValorTotalDosProdutos FLOAT;
ALTER TABLE NotaFiscalDeEntrada ADD COLUMN ValorDoFrete FLOAT;
ALTER TABLE NotaFiscalDeEntrada ADD COLUMN Seguro FLOAT;
ALTER TABLE NotaFiscalDeEntrada ADD COLUMN OutrasDespesas FLOAT;
ALTER TABLE NotaFiscalDeEntrada ADD COLUMN ValorDoIpi FLOAT;
ALTER TABLE NotaFiscalDeEntrada ADD COLUMN OrigemDaNota VARCHAR(10);
ALTER TABLE NotaFiscalDeEntrada ADD COLUMN CodigoAgendamento INTEGER;
ALTER TABLE NotaFiscalDeEntrada ADD COLUMN DataDeEntrega DATETIME;
ALTER TABLE NotaFiscalDeEntrada ADD COLUMN Cadastro DATETIME;
ALTER TABLE NotaFiscalDeEntrada ADD COLUMN Previsao_Entrega DATETIME;
-- the duplicate test of series and number runs over every branch and client
CREATE INDEX IX_NotaFiscalDeEntrada_Numero ON NotaFiscalDeEntrada (SerieDaNotaFiscal, NotaFiscal);
CREATE INDEX IX_NotaFiscalDeEntrada_Situacao ON NotaFiscalDeEntrada (FilialLancamento, Situacao);

CREATE TABLE NotaFiscalDeEntradaItem (
    FilialLancamento CHAR(2) NOT NULL,
    Controle CHAR(12) NOT NULL,
    Sequencia CHAR(3) NOT NULL,
    CodigoDoProduto CHAR(10),
    CodigoDeLocalizacao CHAR(6),
    Quantidade FLOAT,
    QuantidadeUnidade FLOAT,
    QuantidadeCaixa FLOAT,
    Unidade VARCHAR(10),
    ValorUnitario FLOAT,
    TotalDoItem FLOAT,
    Desconto FLOAT,
    Validade DATETIME,
    Responsavel CHAR(6),
    PalletGerado CHAR(3),
    LoteDeOrigem CHAR(30),
    Divergencia FLOAT,
    Ean13 VARCHAR(14),
    Dun14 VARCHAR(14),
    ControlePedido CHAR(12),
    CONSTRAINT PK_NotaFiscalDeEntradaItem PRIMARY KEY (FilialLancamento, Controle, Sequencia)
);
CREATE INDEX IX_NotaFiscalDeEntradaItem_Produto ON NotaFiscalDeEntradaItem (CodigoDoProduto);

CREATE TABLE NotaFiscalDeEntradaObs (
    FilialLancamento CHAR(2) NOT NULL,
    Controle CHAR(12) NOT NULL,
    Sequencia CHAR(3) NOT NULL,
    Observacao VARCHAR(100),
    CONSTRAINT PK_NotaFiscalDeEntradaObs PRIMARY KEY (FilialLancamento, Controle, Sequencia)
);

-- A receiving list of a branch and the invoices released to it.
CREATE TABLE RomaneioEntrada (
    FilialLancamento CHAR(2) NOT NULL,
    ControleRomaneio CHAR(12) NOT NULL,
    DataHora DATETIME,
    Usuario VARCHAR(30),
    CONSTRAINT PK_RomaneioEntrada PRIMARY KEY (FilialLancamento, ControleRomaneio)
);
CREATE TABLE RomaneioEntradaItem (
    FilialLancamento CHAR(2) NOT NULL,
    ControleRomaneio CHAR(12) NOT NULL,
    ControleNotaFiscaldeEntrada CHAR(12) NOT NULL,
    CONSTRAINT PK_RomaneioEntradaItem PRIMARY KEY (FilialLancamento, ControleRomaneio, ControleNotaFiscaldeEntrada)
);
CREATE INDEX IX_RomaneioEntradaItem_Nota ON RomaneioEntradaItem (FilialLancamento, ControleNotaFiscaldeEntrada);

-- A supplier's dock booking: its slots in Agenda carry its number.
CREATE TABLE Agendamento (
    Filial CHAR(2) NOT NULL,
    CodigoAgendamento INTEGER NOT NULL,
    Fornecedor VARCHAR(20),
    DataHora DATETIME,
    Usuario VARCHAR(30),
    CONSTRAINT PK_Agendamento PRIMARY KEY (Filial, CodigoAgendamento)
);

-- The dock time slots, the loads' table.
-- The same table as the dock schedule's (its slots per branch and dock), whichever comes first.
CREATE TABLE IF NOT EXISTS Agenda (
    Chave INTEGER NOT NULL,
    Filial CHAR(2),
    Doca INTEGER,
    Data DATETIME,
    Hora CHAR(5),
    Disponivel CHAR(3),
    Fornecedor VARCHAR(20),
    CodigoAgendamento INTEGER,
    CONSTRAINT PK_Agenda PRIMARY KEY (Chave)
);

-- A warehouse setting of a branch; an empty Usuario makes it the branch's, a login the user's.
CREATE TABLE LOGISTICACONFIGURACAO (
    Filial CHAR(2) NOT NULL,
    Usuario VARCHAR(30) NOT NULL,
    Configuracao VARCHAR(60) NOT NULL,
    Valor VARCHAR(100),
    CONSTRAINT PK_LOGISTICACONFIGURACAO PRIMARY KEY (Filial, Usuario, Configuracao)
);

-- The order's columns the warehouse reads, and its items.
ALTER TABLE Pedido ADD COLUMN SerieDoPedido VARCHAR(12);
ALTER TABLE Pedido ADD COLUMN OrigemDoPedido VARCHAR(10);
ALTER TABLE Pedido ADD COLUMN Emissao DATETIME;
ALTER TABLE Pedido ADD COLUMN Cliente VARCHAR(20);
ALTER TABLE Pedido ADD COLUMN Responsavel CHAR(6);
ALTER TABLE Pedido ADD COLUMN Campanha CHAR(6);
ALTER TABLE Pedido ADD COLUMN SeparadoPor VARCHAR(20);
ALTER TABLE Pedido ADD COLUMN ModalDeTransporte VARCHAR(20);
ALTER TABLE Pedido ADD COLUMN DataMaximoSeparacao DATETIME;
ALTER TABLE Pedido ADD COLUMN ResponsavelImediato CHAR(6);
ALTER TABLE Pedido ADD COLUMN EnderecoDeEntrega VARCHAR(60);
ALTER TABLE Pedido ADD COLUMN BairroDeEntrega VARCHAR(60);
ALTER TABLE Pedido ADD COLUMN CidadeDeEntrega VARCHAR(60);
ALTER TABLE Pedido ADD COLUMN CepDeEntrega VARCHAR(8);
ALTER TABLE Pedido ADD COLUMN ChaveDoSetor VARCHAR(10);
ALTER TABLE Pedido ADD COLUMN AgendamentoLogistica DATETIME;
ALTER TABLE Pedido ADD COLUMN AgendamentoLogisticaHora VARCHAR(8);
ALTER TABLE Pedido ADD COLUMN CodigoDoAgendamento INTEGER;
ALTER TABLE Pedido ADD COLUMN Entregar DATETIME;
ALTER TABLE Pedido ADD COLUMN Recebimento DATETIME;
CREATE INDEX IX_Pedido_Numero ON Pedido (Pedido, Remetente);

CREATE TABLE PedidoItem (
    FilialLancamento CHAR(2) NOT NULL,
    Controle CHAR(12) NOT NULL,
    CodigoDoProduto CHAR(10) NOT NULL,
    Unidade VARCHAR(10),
    ValorUnitario FLOAT,
    TotalDoItem FLOAT,
    QuantidadeLiberada FLOAT,
    QuantidadePedida FLOAT,
    QuantidadeRecebida FLOAT,
    UM VARCHAR(10),
    UF VARCHAR(10),
    Ean13 VARCHAR(14),
    Dun14 VARCHAR(14),
    CONSTRAINT PK_PedidoItem PRIMARY KEY (FilialLancamento, Controle, CodigoDoProduto)
);

-- The order history the warehouse views read beside the load's reprogrammings.
ALTER TABLE PedidoHistorico ADD COLUMN Sequencia INTEGER;
ALTER TABLE PedidoHistorico ADD COLUMN DataHoraLancamento DATETIME;
ALTER TABLE PedidoHistorico ADD COLUMN Linha VARCHAR(255);
ALTER TABLE PedidoHistorico ADD COLUMN ChaveRegistro VARCHAR(30);
