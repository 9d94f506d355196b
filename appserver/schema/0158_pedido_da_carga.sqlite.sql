-- The order's situation holds "PEDIDO RECEBIDO PELO ZERVO". SQLite serves the declared size,
-- so the table is rebuilt with the wider situation.
CREATE TABLE Pedido_Nova (
    FilialLancamento CHAR(2) COLLATE CI NOT NULL,
    Controle CHAR(12) COLLATE CI NOT NULL,
    Pedido VARCHAR(12) COLLATE CI,
    Situacao VARCHAR(30) COLLATE CI,
    Filial CHAR(2) COLLATE CI,
    TipoDePedido VARCHAR(12) COLLATE CI,
    SaidaDaMercadoria DATETIME,
    ChegadaDaMercadoria DATETIME,
    ValorDoPedido FLOAT,
    Peso FLOAT,
    Status VARCHAR(30) COLLATE CI,
    Remetente VARCHAR(20) COLLATE CI,
    Destinatario VARCHAR(20) COLLATE CI,
    CONSTRAINT PK_Pedido PRIMARY KEY (FilialLancamento, Controle)
);
INSERT INTO Pedido_Nova (FilialLancamento, Controle, Pedido, Situacao, Filial, TipoDePedido, SaidaDaMercadoria, ChegadaDaMercadoria, ValorDoPedido, Peso, Status, Remetente, Destinatario) SELECT FilialLancamento, Controle, Pedido, Situacao, Filial, TipoDePedido, SaidaDaMercadoria, ChegadaDaMercadoria, ValorDoPedido, Peso, Status, Remetente, Destinatario FROM Pedido;
DROP TABLE Pedido;
ALTER TABLE Pedido_Nova RENAME TO Pedido;
