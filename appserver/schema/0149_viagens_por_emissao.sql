-- The trip listings ask for a period of every branch: with the day of issue leading an index of
-- its own, a listing reads the period's trips, not the whole history of manifests.
CREATE INDEX IX_Viagem_EmissaoDaViagem ON Viagem (Emissao);
