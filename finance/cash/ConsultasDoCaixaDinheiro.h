#pragma once
// The named SQL of each branch's box of paper money: its entry and movement screens, its print and
// the server's rules.

namespace cv::finance::caixa::consultas {

// The movements with their kind; each screen adds its period and order.
inline constexpr auto MovimentoDoCaixaDinheiro =
    "Select CCD.*, CCF.Descricao, CCF.DebitoCredito, CCF.Sistema from ControleDeCaixaDinheiro CCD left join CONTACORRENTEPARAFRETE CCF "
    "on (CCD.CodigoDoLancamento=CCF.CodigoDoLancamento)";
inline constexpr auto CaixaDinheiroDoDia =
    " where CCD.Filial=:Filial and CCD.DataDeLancamento>=:Inicio and CCD.DataDeLancamento<=:Fim Order by CCD.Filial, CCD.Lancamento Desc";
inline constexpr auto CaixaDinheiroDoPeriodo =
    " where (CCD.DataDeLancamento>=:Inicio and DataDeLancamento<=:Fim) Order by CCD.Filial, CCD.Lancamento";
inline constexpr auto CaixaDinheiroDoPeriodoDaFilial =
    " where (CCD.DataDeLancamento>=:Inicio and DataDeLancamento<=:Fim) and Filial=:Filial Order by CCD.Filial, CCD.Lancamento";
// The kinds offered to users.
inline constexpr auto TiposDoCaixaDinheiro =
    "Select CodigoDoLancamento,DebitoCredito,Descricao,Sistema from CONTACORRENTEPARAFRETE where Sistema='USUARIO' and "
    "TipoLancamento='CAIXA DINHEIRO' order by Descricao";
inline constexpr auto FiliaisDoCaixaDinheiro = "Select Filial, Sigla from FILIAL where Filial<>'FR' order by Filial";

// The server's.
inline constexpr auto UltimoSaldoDoCaixaDinheiro =
    "Select Saldo from ControleDeCaixaDinheiro where Filial=:Filial order by Lancamento desc LIMIT 1";
inline constexpr auto LadoDoTipoDoCaixaDinheiro =
    "Select DebitoCredito from CONTACORRENTEPARAFRETE where CodigoDoLancamento=:CodigoDoLancamento and Sistema='USUARIO' and "
    "TipoLancamento='CAIXA DINHEIRO'";

} // namespace cv::finance::caixa::consultas
