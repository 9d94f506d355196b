-- The order columns the load screens read; its situation holds "PEDIDO RECEBIDO PELO ZERVO".
-- SQLite serves the declared size, so the table is rebuilt with the wider situation.
CREATE TABLE Pedido_Nova (
    FilialLancamento CHAR(2) NOT NULL,
    Controle CHAR(12) NOT NULL,
    Pedido VARCHAR(12),
    Situacao VARCHAR(30),
    Filial CHAR(2),
    TipoDePedido VARCHAR(12),
    SaidaDaMercadoria DATETIME,
    ChegadaDaMercadoria DATETIME,
    ValorDoPedido FLOAT,
    Peso FLOAT,
    Status VARCHAR(30),
    Remetente VARCHAR(20),
    Destinatario VARCHAR(20),
    CONSTRAINT PK_Pedido PRIMARY KEY (FilialLancamento, Controle)
);
INSERT INTO Pedido_Nova (FilialLancamento, Controle, Pedido, Situacao) SELECT FilialLancamento, Controle, Pedido, Situacao FROM Pedido;
DROP TABLE Pedido;
ALTER TABLE Pedido_Nova RENAME TO Pedido;
