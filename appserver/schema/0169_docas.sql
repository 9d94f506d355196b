-- The branch's loading docks and their time slots. The warehouse's invoice scheduling books the
-- slots created here (Fornecedor, CodigoAgendamento, Disponivel "NAO") and completes both tables
-- with its own columns. A slot carries its dock's branch: dock numbers repeat between branches.
CREATE TABLE IF NOT EXISTS Doca (
    Filial CHAR(2) NOT NULL,
    Doca INTEGER NOT NULL,
    Capacidade CHAR(15),
    DistanciaDoSolo FLOAT,
    Largura FLOAT,
    Altura FLOAT,
    Plataforma CHAR(3),
    PlataformaMovel CHAR(3),
    Disponivel CHAR(3),
    HorarioInicial CHAR(5),
    HorarioFinal CHAR(5),
    Observacao VARCHAR(100),
    CONSTRAINT PK_Doca PRIMARY KEY (Filial, Doca)
);

-- The slots are `Agenda` (made with the entry invoices' booking): Chave is the counter "Agenda"'s,
-- given by the server's creation method only.
CREATE INDEX IF NOT EXISTS IX_Agenda_Doca ON Agenda (Filial, Doca, Data);
CREATE INDEX IF NOT EXISTS IX_Agenda_Data ON Agenda (Data);
