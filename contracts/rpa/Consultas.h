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
