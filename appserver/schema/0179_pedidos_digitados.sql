-- Customers' orders delivered without a bill of their own: typed by hand at a branch or left by
-- a customer firm's order file. The control is the branch's counter ("LogisticaPedido.<branch>"),
-- given by the order provider; the load a row was put on is written only by the load methods.
CREATE TABLE IF NOT EXISTS LogisticaPedido (
    FilialLancamento CHAR(2) NOT NULL,
    Controle CHAR(12) NOT NULL,
    Pedido CHAR(12),
    SerieDoPedido CHAR(12),
    Emissao DATETIME,
    Cliente CHAR(20),
    Remetente CHAR(20),
    Destinatario CHAR(20),
    Situacao VARCHAR(30),
    ChaveDoSetor CHAR(10),
    SetorDoCliente CHAR(6),
    ValorDaNota FLOAT,
    Peso FLOAT,
    ValorDoFrete FLOAT,
    TotalDeEntregas INTEGER,
    CargaFilial CHAR(2),
    Carga CHAR(12),
    CONSTRAINT PK_LogisticaPedido PRIMARY KEY (FilialLancamento, Controle)
);
-- the load items of kind "PEDIDO" name an order by its sender, branch, number and series
CREATE INDEX IF NOT EXISTS IX_LogisticaPedido_Pedido ON LogisticaPedido (Pedido, Remetente);
CREATE INDEX IF NOT EXISTS IX_LogisticaPedido_Emissao ON LogisticaPedido (Emissao);
CREATE INDEX IF NOT EXISTS IX_LogisticaPedido_Setor ON LogisticaPedido (ChaveDoSetor);
CREATE INDEX IF NOT EXISTS IX_LogisticaPedido_Destinatario ON LogisticaPedido (Destinatario);
