-- The load map: the loads with a loading date and the delivery lists with a vehicle, one row a
-- document, read by the map's screen and never written. A view rather than a table, so the map
-- can never disagree with the loads and lists it shows: a load row fills FilialCarga and
-- NumeroDaCarga, a list row FilialRE, RelacaoDeEntrega and Serie, with the dock and hour of the
-- load it was made from when there was one.
CREATE VIEW MapaDeCarga AS
SELECT c.FilialLancamento AS Filial, c.Doca AS Doca, c.DataDeCarregamento AS DataDeCarregamento,
       c.HorarioDeCarregamento AS HorarioDeCarregamento, c.PlacaDoVeiculo AS Veiculo, v.Motorista AS Motorista,
       c.Situacao AS Situacao, c.Observacao AS Observacao, c.FilialLancamento AS FilialCarga, c.NumeroDaCarga AS NumeroDaCarga,
       NULL AS FilialRE, NULL AS RelacaoDeEntrega, NULL AS Serie
  FROM Carga c LEFT JOIN Veiculo v ON (v.Placa = c.PlacaDoVeiculo)
 WHERE c.DataDeCarregamento IS NOT NULL
UNION ALL
SELECT r.Filial AS Filial, o.Doca AS Doca, COALESCE(o.DataDeCarregamento, r.Emissao) AS DataDeCarregamento,
       o.HorarioDeCarregamento AS HorarioDeCarregamento, r.Placa AS Veiculo, r.Motorista AS Motorista,
       r.Situacao AS Situacao, NULL AS Observacao, NULL AS FilialCarga, NULL AS NumeroDaCarga,
       r.Filial AS FilialRE, r.RelacaoDeEntrega AS RelacaoDeEntrega, r.Serie AS Serie
  FROM RelacaoDeEntrega r
  LEFT JOIN Carga o ON (o.FilialDaRelacao = r.Filial AND o.SerieDaRelacao = r.Serie AND o.RelacaoDeEntrega = r.RelacaoDeEntrega)
 WHERE r.Placa IS NOT NULL AND r.Emissao IS NOT NULL;
