-- Bill of lading printouts: the weight brackets one installation's layouts read (minimum
-- freight, fees and ICMS by the bill's weight). Read in PesoDe, PesoAte order, so the first
-- bracket a weight falls in is the same on every engine.
CREATE TABLE IcmsCabrunelCE (
    PesoDe FLOAT NOT NULL,
    PesoAte FLOAT NOT NULL,
    TabelaPercentual FLOAT,
    FreteMinimo FLOAT,
    Taxas FLOAT,
    Icms FLOAT,
    CONSTRAINT PK_IcmsCabrunelCE PRIMARY KEY (PesoDe, PesoAte)
);
