#pragma once
// The RPA receipts' statements, shared by the generation screen and the server's GerarRPA, which
// re-selects with the same texts. Parameters: `Filial` (the session's branch) and `DataFinal`
// (the cut-off, the chosen day's last instant).

#include <QString>
#include <QVariant>
#include <vector>

namespace cv::contracts::rpa::consulta {

// A movement's open items up to the cut-off: those of a delivery list's movement count when the
// list was issued by then, those of a movement without a list by their own date.
inline constexpr auto CondicaoDoMovimento =
    " from MovimentoDeAutonomo ma left join RelacaoDeEntrega re on (re.Filial=ma.Filial and re.Serie=ma.Serie and "
    "re.RelacaoDeEntrega=ma.RelacaoDeEntrega) inner join MovimentoDeAutonomoCC cc on (cc.FilialLancamento=ma.FilialLancamento "
    "and cc.Lancamento=ma.Lancamento) where ma.FilialLancamento=:Filial and COALESCE(ma.Situacao,'') not like 'CONSTA NO RECIBO%' "
    "and COALESCE(cc.NumeroDoRecibo,'')='' and ((re.RelacaoDeEntrega is not null and re.Emissao<=:DataFinal) or "
    "(re.RelacaoDeEntrega is null and cc.DataDoLancamento<=:DataFinal)) and not exists (Select 1 from RPARelacaoDeEntrega rre "
    "where rre.Filial=:Filial and rre.FilialRelacaoDeEntrega=ma.Filial and rre.SerieRelacaoDeEntrega=ma.Serie and "
    "rre.RelacaoDeEntrega=ma.RelacaoDeEntrega) ";

// The printed delivery lists of the branch up to the cut-off that no receipt of the branch paid.
inline constexpr auto CondicaoDaRelacao =
    " from RelacaoDeEntrega re left join RelacaoDeEntregaConhecimento rec on (rec.Filial=re.Filial and rec.Serie=re.Serie and "
    "rec.RelacaoDeEntrega=re.RelacaoDeEntrega) left join Conhecimento c on (c.FilialLancamento=rec.FilialLancamento and "
    "c.Controle=rec.Controle) left join GrupoSetor gs on (gs.ChaveDoSetor=c.ChaveDoSetor and gs.Filial=re.Filial) left join "
    "Veiculo v on (v.Placa=re.Placa) left join TabelaPagamentoAutonomos tpa on (tpa.Filial=re.Filial and "
    "tpa.Codigo=re.CodigoTabelaPagto and tpa.TipoDeVeiculo=v.Tipo) where re.Filial=:Filial and re.Emissao<=:DataFinal and "
    "COALESCE(re.TitularRPA,'')<>'' and re.Situacao='DOCUMENTO IMPRESSO' and not exists (Select 1 from RPARelacaoDeEntrega rre "
    "where rre.Filial=:Filial and rre.FilialRelacaoDeEntrega=re.Filial and rre.SerieRelacaoDeEntrega=re.Serie and "
    "rre.RelacaoDeEntrega=re.RelacaoDeEntrega) ";

// The customer screen's selection: open movements of the branch whose delivery list, issued up
// to the cut-off and of a contract of the branch, no receipt paid (`Situacao` "EM ABERTO").
inline constexpr auto CondicaoDoVeiculo =
    " from MovimentoDeAutonomo ma left join RelacaoDeEntrega re on (re.Filial=ma.Filial and re.Serie=ma.Serie and "
    "re.RelacaoDeEntrega=ma.RelacaoDeEntrega) inner join MovimentoDeAutonomoCC cc on (cc.FilialLancamento=ma.FilialLancamento "
    "and cc.Lancamento=ma.Lancamento) where ma.FilialLancamento=:Filial and re.Emissao<=:DataFinal and "
    "COALESCE(ma.Situacao,'') not like 'CONSTA NO RECIBO%' and not exists (Select 1 from RPARelacaoDeEntrega rre where "
    "rre.Filial=:Filial and rre.FilialRelacaoDeEntrega=ma.Filial and rre.SerieRelacaoDeEntrega=ma.Serie and "
    "rre.RelacaoDeEntrega=ma.RelacaoDeEntrega) and ma.Situacao=:Situacao and re.FilialContrato=:Filial and "
    "COALESCE(cc.NumeroDoRecibo,'')='' and cc.DataDoLancamento<=:DataFinal";
// Its holders (all of the branch with `todos`, else `Titular` on `Veiculo`).
QString cabecalhosDoVeiculo(bool todos);
// The plate's latest movement group.
inline constexpr auto MovimentoDoVeiculo =
    "Select ma.Titular titular, ma.Filial filial, ma.Serie serie, ma.RelacaoDeEntrega relacaodeentrega, ma.FilialLancamento "
    "filiallancamento, Max(ma.Lancamento) lancamento, Sum(COALESCE(cc.Debito,0)) debito, Sum(COALESCE(cc.Credito,0)) credito, "
    "Max(re.Emissao) emissao from MovimentoDeAutonomo ma left join RelacaoDeEntrega re on (re.Filial=ma.Filial and "
    "re.Serie=ma.Serie and re.RelacaoDeEntrega=ma.RelacaoDeEntrega and re.Placa=ma.Veiculo) inner join MovimentoDeAutonomoCC cc "
    "on (cc.FilialLancamento=ma.FilialLancamento and cc.Lancamento=ma.Lancamento) where ma.FilialLancamento=:Filial and "
    "ma.Veiculo=:Veiculo and re.Emissao<=:DataFinal and COALESCE(ma.Situacao,'') not like 'CONSTA NO RECIBO%' and not exists "
    "(Select 1 from RPARelacaoDeEntrega rre where rre.Filial=:Filial and rre.FilialRelacaoDeEntrega=ma.Filial and "
    "rre.SerieRelacaoDeEntrega=ma.Serie and rre.RelacaoDeEntrega=ma.RelacaoDeEntrega) group by ma.Filial, ma.Serie, "
    "ma.RelacaoDeEntrega, ma.Titular, ma.FilialLancamento order by 6 desc LIMIT 1";
// The open items of a holder's movements on the plate, up to the cut-off.
inline constexpr auto TotaisDoMovimento =
    "Select COALESCE(Sum(MACC.Debito),0) Debito, COALESCE(Sum(MACC.Credito),0) Credito, "
    "COALESCE(Sum(MACC.Credito),0)-COALESCE(Sum(MACC.Debito),0) Saldo from MovimentoDeAutonomo MA left join "
    "MovimentoDeAutonomoCC MACC on (MACC.FilialLancamento=MA.FilialLancamento and MACC.Lancamento=MA.Lancamento) where "
    "MA.Veiculo=:Veiculo and MA.Titular=:Titular and MA.Situacao=:Situacao and MA.FilialLancamento=:Filial and "
    "MACC.DataDoLancamento<=:DataFinal and COALESCE(MACC.NumeroDoRecibo,'')=''";
// The delivery lists of one movement, with their contract's credits and debits.
inline constexpr auto RelacoesDoMovimento =
    "Select mre.Filial, mre.Serie, mre.RelacaoEntrega, re.Emissao, COALESCE((Select Sum(l.Credito) from ContratoDeFreteLancamento "
    "l where l.Filial=re.FilialContrato and l.Controle=re.ControleContrato),0.0) Credito, COALESCE((Select Sum(l.Debito) from "
    "ContratoDeFreteLancamento l where l.Filial=re.FilialContrato and l.Controle=re.ControleContrato),0.0) Debito from "
    "MovimentoDeAutonomoRE mre inner join RelacaoDeEntrega re on (re.Filial=mre.Filial and re.Serie=mre.Serie and "
    "re.RelacaoDeEntrega=mre.RelacaoEntrega) where mre.FilialLancamento=:FilialLancamento and mre.Lancamento=:Lancamento and "
    "re.Emissao<=:DataFinal order by mre.Filial, mre.Serie, mre.RelacaoEntrega";
// The holder's open movements on the plate, which a receipt of the customer screen takes.
inline constexpr auto MovimentosDoVeiculo =
    "Select FilialLancamento, Lancamento from MovimentoDeAutonomo where FilialLancamento=:Filial and Veiculo=:Veiculo and "
    "Titular=:Titular and Situacao='EM ABERTO' order by Lancamento";
// The customer screen's receipt list: with the vehicle's payment form.
inline constexpr auto ListaDeRecibosDoVeiculo =
    "Select rpa.Filial, rpa.NumeroDoRecibo, rpa.Titular, mot.Nome, rpa.DataDeCadastro, rpa.DataDeEmissao, rpa.DataDeAquisicao, "
    "rpa.ValorBruto, rpa.ValorLiquido, rpa.BaseCalculoINSS, rpa.AliquotaINSS, rpa.BaseCalculoIRRF, rpa.AliquotaIRRF, "
    "rpa.BaseCalculoSestSenat, rpa.AliquotaSestSenat, rpa.Situacao, rpa.Veiculo, v.FormaDeRecebimento, case when exists (Select 1 "
    "from RPAContaPagar cp where cp.Filial=rpa.Filial and cp.NumeroDoRecibo=rpa.NumeroDoRecibo) then 'SIM' else 'NAO' end "
    "CtasAPagar, 'NAO' Marcado from RPA rpa left join MotoristaProprietario mot on (mot.CnpjCpf=rpa.Titular) left join Veiculo v "
    "on (v.Placa=rpa.Veiculo) where rpa.Filial=:Filial";
inline constexpr auto PeriodoDeEmissao = " and rpa.DataDeEmissao>=:Inicio and rpa.DataDeEmissao<=:Fim";
inline constexpr auto PorFormaDeRecebimento = " and v.FormaDeRecebimento=:FormaDeRecebimento ";
// The current receipt's payable and its first instalment's state.
inline constexpr auto PagamentoDoRecibo =
    "Select Recibo.ContaPagarFilialLancamento,CPD.SituacaoDaDuplicata from RPA Recibo left join ContaPagar CP on "
    "(CP.FilialLancamento=Recibo.ContaPagarFilialLancamento and CP.Controle=Recibo.ContaPagarControle) left join "
    "ContaPagarDuplicata CPD on (CPD.FilialLancamento=CP.FilialLancamento and CPD.Controle=CP.Controle) where "
    "Recibo.Filial=:Filial and Recibo.NumeroDoRecibo=:NumeroDoRecibo order by CPD.Ordem";

// One row per holder, ordered by name; the bases and the INSS and IRRF rates are GeraLancamentos'.
QString cabecalhosDoRecibo(bool somenteBaixadas);
// One row per delivery list or movement of a holder.
QString movimentosDoRecibo(bool somenteBaixadas);

// The holder's earlier receipts of a month, by entry code; a cancelled receipt withheld nothing.
// `Inicio` and `Fim` bound the month of the cut-off.
inline constexpr auto MesDoTitular =
    "Select COALESCE(Sum(case when l.CodigoDoLancamento='031' then COALESCE(l.Credito,0) else 0 end),0) servico, "
    "COALESCE(Sum(case when l.CodigoDoLancamento='032' then COALESCE(l.Debito,0) else 0 end),0) irrf, "
    "COALESCE(Sum(case when l.CodigoDoLancamento='033' then COALESCE(l.Debito,0) else 0 end),0) inss, "
    "COALESCE(Sum(case when l.CodigoDoLancamento='034' then COALESCE(l.Debito,0) else 0 end),0) sestsenat "
    "from RPA r inner join RPALancamento l on (l.Filial=r.Filial and l.NumeroDoRecibo=r.NumeroDoRecibo) where "
    "r.Titular=:Titular and r.DataDeCadastro>=:Inicio and r.DataDeCadastro<:Fim and COALESCE(r.Situacao,'')<>'CANCELADO'";

inline constexpr auto TabelaINSS =
    "Select BaseDeCalculo, Aliquota, SalarioBaseMinimo, SalarioBaseMaximo, LimiteMaximo from INSS order by Codigo LIMIT 1";
inline constexpr auto TabelaIRRF =
    "Select DeducaoDependente, LimiteDeducaoEspecialAposentado, ValorMinimoRetencao from IRRF order by Codigo LIMIT 1";
inline constexpr auto FaixasIRRF = "Select Ate, Aliquota, Deduzir from IRRFFaixa order by Ate";

// The receipt list of the branch; `ConsultaPor` adds one condition.
inline constexpr auto ListaDeRecibos =
    "Select rpa.Filial, rpa.NumeroDoRecibo, rpa.Titular, mot.Nome, rpa.DataDeCadastro, rpa.DataDeEmissao, rpa.DataDeAquisicao, "
    "rpa.ValorBruto, rpa.ValorLiquido, rpa.BaseCalculoINSS, rpa.AliquotaINSS, rpa.BaseCalculoIRRF, rpa.AliquotaIRRF, "
    "rpa.BaseCalculoSestSenat, rpa.AliquotaSestSenat, rpa.Situacao, rpa.Veiculo, case when exists (Select 1 from RPAContaPagar cp "
    "where cp.Filial=rpa.Filial and cp.NumeroDoRecibo=rpa.NumeroDoRecibo) then 'SIM' else 'NAO' end CtasAPagar, 'NAO' Marcado "
    "from RPA rpa left join MotoristaProprietario mot on (mot.CnpjCpf=rpa.Titular) where rpa.Filial=:Filial";
inline constexpr auto RelacoesDoRecibo = "select  * from rparelacaodeentrega where Filial=:Filial and NumeroDoRecibo=:Recibo";
inline constexpr auto LancamentosDoRecibo =
    "Select * from RPALancamento where Filial=:Filial and NumeroDoRecibo=:Recibo order by Sequencia";

// The "Consulta por" items: the condition each adds to the list, its edit mask, and whether it
// reloads the list as soon as it is chosen.
struct ItemDaConsulta {
    const char *item, *condicao, *mascara;
    bool carregaAoEscolher;
};
const std::vector<ItemDaConsulta> &itensDaConsulta();
// The `Parametro` of the typed text for an item; null when the item takes none.
QVariant parametroDaConsulta(const QString &item, const QString &texto);
// A typed receipt number as searched: eight digits, "00000000" when it is not a number.
QString numeroDoRecibo(const QString &texto);
// "Será gerado 1 recibo. Deseja continuar?" / "Serão gerados N recibos. Deseja continuar?"
QString confirmacaoDosRecibos(int n);

// The server's reads and writes.
inline constexpr auto ReciboParaOServidor =
    "Select Situacao, Titular, ValorLiquido, (Select Count(*) from RPAContaPagar cp where cp.Filial=r.Filial and "
    "cp.NumeroDoRecibo=r.NumeroDoRecibo) from RPA r where r.Filial=:Filial and r.NumeroDoRecibo=:NumeroDoRecibo";
inline constexpr auto VeiculoDoMovimento =
    "Select Veiculo from MovimentoDeAutonomo where FilialLancamento=:FilialLancamento and Lancamento=:Lancamento";
inline constexpr auto VeiculoDaRelacao =
    "Select Placa from RelacaoDeEntrega where Filial=:Filial and Serie=:Serie and RelacaoDeEntrega=:RelacaoDeEntrega";
inline constexpr auto InsereRecibo =
    "Insert into RPA (Filial, NumeroDoRecibo, Titular, DataDeCadastro, DataDeEmissao, DataDeAquisicao, ValorBruto, ValorLiquido, "
    "BaseCalculoINSS, AliquotaINSS, BaseCalculoIRRF, AliquotaIRRF, BaseCalculoSestSenat, AliquotaSestSenat, RegistroDeSistema, "
    "Situacao, Veiculo) values (:Filial, :NumeroDoRecibo, :Titular, :Agora, :Agora, :DataDeAquisicao, :ValorBruto, "
    ":ValorLiquido, :BaseCalculoINSS, :AliquotaINSS, :BaseCalculoIRRF, :AliquotaIRRF, :BaseCalculoSestSenat, "
    ":AliquotaSestSenat, 'SIM', 'AGUARDANDO IMPRESSAO', :Veiculo)";
inline constexpr auto InsereLancamento =
    "Insert into RPALancamento (Filial, NumeroDoRecibo, Sequencia, CodigoDoLancamento, Debito, Credito, Historico) values "
    "(:Filial, :NumeroDoRecibo, :Sequencia, :CodigoDoLancamento, :Debito, :Credito, :Historico)";
inline constexpr auto InsereRelacao =
    "Insert into RPARelacaoDeEntrega (Filial, NumeroDoRecibo, FilialRelacaoDeEntrega, SerieRelacaoDeEntrega, RelacaoDeEntrega, "
    "Emissao, Debito, Credito) values (:Filial, :NumeroDoRecibo, :FilialRE, :SerieRE, :RE, :Emissao, :Debito, :Credito)";
inline constexpr auto InsereMovimento =
    "Insert into RPAMovimentoDeAutonomo (Filial, NumeroDoRecibo, FilialLancamento, Lancamento) values (:Filial, "
    ":NumeroDoRecibo, :FilialLancamento, :Lancamento)";
// the items the selection offered: open, and up to the cut-off unless the movement's list decides
inline constexpr auto MarcaItens =
    "Update MovimentoDeAutonomoCC set FilialRecibo=:Filial, NumeroDoRecibo=:NumeroDoRecibo where "
    "FilialLancamento=:FilialLancamento and Lancamento=:Lancamento and COALESCE(NumeroDoRecibo,'')='' and "
    "(:PelaRelacao='SIM' or DataDoLancamento<=:DataFinal)";
inline constexpr auto MarcaMovimentoCompleto =
    "Update MovimentoDeAutonomo set Situacao=:Situacao, FilialRecibo=:Filial, NumeroDoRecibo=:NumeroDoRecibo where "
    "FilialLancamento=:FilialLancamento and Lancamento=:Lancamento and not exists (Select 1 from MovimentoDeAutonomoCC cc "
    "where cc.FilialLancamento=:FilialLancamento and cc.Lancamento=:Lancamento and COALESCE(cc.NumeroDoRecibo,'')='')";

inline constexpr auto CancelaRecibo =
    "Update RPA set Situacao='CANCELADO' where Filial=:Filial and NumeroDoRecibo=:NumeroDoRecibo";
inline constexpr auto ReabreItens =
    "Update MovimentoDeAutonomoCC set FilialRecibo=Null, NumeroDoRecibo=Null where FilialRecibo=:Filial and "
    "NumeroDoRecibo=:NumeroDoRecibo";
// before the items: a movement another receipt completed opens again for the items given back
inline constexpr auto ReabreMovimentos =
    "Update MovimentoDeAutonomo set Situacao='EM ABERTO', FilialRecibo=Null, NumeroDoRecibo=Null where (FilialRecibo=:Filial "
    "and NumeroDoRecibo=:NumeroDoRecibo) or exists (Select 1 from MovimentoDeAutonomoCC cc where "
    "cc.FilialLancamento=MovimentoDeAutonomo.FilialLancamento and cc.Lancamento=MovimentoDeAutonomo.Lancamento and "
    "cc.FilialRecibo=:Filial and cc.NumeroDoRecibo=:NumeroDoRecibo)";
inline constexpr auto ApagaRelacoesDoRecibo = "Delete from RPARelacaoDeEntrega where Filial=:Filial and NumeroDoRecibo=:NumeroDoRecibo";
inline constexpr auto ApagaMovimentosDoRecibo =
    "Delete from RPAMovimentoDeAutonomo where Filial=:Filial and NumeroDoRecibo=:NumeroDoRecibo";
inline constexpr auto LigaContaPagar =
    "Insert into RPAContaPagar (Filial, NumeroDoRecibo, FilialLancamento, Controle) values (:Filial, :NumeroDoRecibo, "
    ":FilialLancamento, :Controle)";
inline constexpr auto ReciboNoContasAPagar =
    "Update RPA set ContaPagarFilialLancamento=:FilialLancamento, ContaPagarControle=:Controle where Filial=:Filial and "
    "NumeroDoRecibo=:NumeroDoRecibo";

} // namespace cv::contracts::rpa::consulta
