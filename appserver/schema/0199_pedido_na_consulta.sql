-- What the warehouse's order view and print read of an order besides what the loads and entry
-- invoices keep, and the EDI file each order history line came from.
ALTER TABLE Pedido ADD COLUMN Cadastro DATETIME;
ALTER TABLE Pedido ADD COLUMN Agendamento DATETIME;
ALTER TABLE Pedido ADD COLUMN Folder VARCHAR(10);
ALTER TABLE Pedido ADD COLUMN Hora VARCHAR(12);
ALTER TABLE Pedido ADD COLUMN DiasDeEntrega FLOAT;
ALTER TABLE Pedido ADD COLUMN Usuario VARCHAR(50);
ALTER TABLE Pedido ADD COLUMN Contato VARCHAR(50);
ALTER TABLE Pedido ADD COLUMN SetorDoCliente VARCHAR(6);
ALTER TABLE Pedido ADD COLUMN UfDeEntrega CHAR(2);
CREATE TABLE IF NOT EXISTS ArquivoClienteEdi (
    ChaveRegistro VARCHAR(30) NOT NULL,
    Arquivo VARCHAR(255),
    CONSTRAINT PK_ArquivoClienteEdi PRIMARY KEY (ChaveRegistro)
);
