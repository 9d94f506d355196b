-- The vehicle's check-list as the destination branch evaluates it when a manifest of the trip
-- arrives: one row per condition, written only by the server's arrival method.

CREATE TABLE ViagemManifestoCheckList (
    Filial CHAR(2) NOT NULL,
    NumeroDaViagem CHAR(8) NOT NULL,
    FilialAvaliacao CHAR(2) NOT NULL,
    Condicao VARCHAR(30) NOT NULL,
    Avaliacao VARCHAR(10),
    Observacao VARCHAR(100),
    CONSTRAINT PK_ViagemManifestoCheckList PRIMARY KEY (Filial, NumeroDaViagem, FilialAvaliacao, Condicao),
    CONSTRAINT FK_ViagemManifestoCheckList FOREIGN KEY (Filial, NumeroDaViagem)
        REFERENCES Viagem (Filial, NumeroDaViagem) ON DELETE CASCADE
);
