-- MDF-e sending: the states a manifest crosses between two states, in their order
-- (installation data, kept by the installation, read by the sending screens), and the
-- vehicle's tare and RNTRC the sending search reads. The branch's RNTRC exists already.
CREATE TABLE FilialPercursoMDFe (
    UfOrigem CHAR(2) NOT NULL,
    UfDestino CHAR(2) NOT NULL,
    Ordem INTEGER NOT NULL,
    UfPercurso CHAR(2),
    CONSTRAINT PK_FilialPercursoMDFe PRIMARY KEY (UfOrigem, UfDestino, Ordem)
);

ALTER TABLE Veiculo ADD COLUMN Tara FLOAT;
ALTER TABLE Veiculo ADD COLUMN RNTRC VARCHAR(20);
