-- What the loads read of the warehouse: the entry invoices, the chain's orders and their
-- links to each other and to the bill of lading that carries the invoice. Made here when the
-- warehouse has not made them. The order's situation is widened in the engines' own files.
CREATE TABLE IF NOT EXISTS NotaFiscalDeEntrada (
    FilialLancamento CHAR(2) NOT NULL,
    Controle CHAR(12) NOT NULL,
    Filial CHAR(2),
    NotaFiscal VARCHAR(12),
    SerieDaNotaFiscal VARCHAR(12),
    SerieDaNota VARCHAR(12),
    Emissao DATETIME,
    Cliente VARCHAR(20),
    Remetente VARCHAR(20),
    Destinatario VARCHAR(20),
    FreteCifFob VARCHAR(1),
    Situacao VARCHAR(30),
    SituacaoTransporte VARCHAR(30),
    QuantidadeDeVolumes INTEGER,
    PesoBruto FLOAT,
    PesoCubado FLOAT,
    Cubagem FLOAT,
    ClasseCFOP VARCHAR(10),
    CFOP VARCHAR(10),
    TotalDaNota FLOAT,
    CONSTRAINT PK_NotaFiscalDeEntrada PRIMARY KEY (FilialLancamento, Controle)
);
CREATE TABLE IF NOT EXISTS PedidoNotaFiscalDeEntrada (
    FilialLancamento CHAR(2) NOT NULL,
    ControlePedido CHAR(12) NOT NULL,
    ControleNotaFiscal CHAR(12) NOT NULL,
    CONSTRAINT PK_PedidoNotaFiscalDeEntrada PRIMARY KEY (FilialLancamento, ControlePedido, ControleNotaFiscal)
);
CREATE TABLE IF NOT EXISTS NotaFiscalEntradaConhecimento (
    NfeFilialLancamento CHAR(2) NOT NULL,
    NfeControle CHAR(12) NOT NULL,
    CnhFilialLancamento CHAR(2) NOT NULL,
    CnhControle CHAR(12) NOT NULL,
    CONSTRAINT PK_NotaFiscalEntradaConhecimento PRIMARY KEY (NfeFilialLancamento, NfeControle, CnhFilialLancamento, CnhControle)
);
-- The order columns the load screens read.
ALTER TABLE Pedido ADD COLUMN Filial CHAR(2);
ALTER TABLE Pedido ADD COLUMN TipoDePedido VARCHAR(12);
ALTER TABLE Pedido ADD COLUMN SaidaDaMercadoria DATETIME;
ALTER TABLE Pedido ADD COLUMN ChegadaDaMercadoria DATETIME;
ALTER TABLE Pedido ADD COLUMN ValorDoPedido FLOAT;
ALTER TABLE Pedido ADD COLUMN Peso FLOAT;
ALTER TABLE Pedido ADD COLUMN Status VARCHAR(30);
ALTER TABLE Pedido ADD COLUMN Remetente VARCHAR(20);
ALTER TABLE Pedido ADD COLUMN Destinatario VARCHAR(20);
-- The order's reprogrammings, as the load's delivery list records them.
CREATE TABLE PedidoHistorico (
    FilialLancamento CHAR(2) NOT NULL,
    Controle CHAR(12) NOT NULL,
    DataHora DATETIME NOT NULL,
    Tipo VARCHAR(20),
    Motivo VARCHAR(30),
    Usuario VARCHAR(30),
    Situacao VARCHAR(30),
    DataReprogramada DATETIME
);
CREATE INDEX IX_PedidoHistorico ON PedidoHistorico (FilialLancamento, Controle, DataHora);
