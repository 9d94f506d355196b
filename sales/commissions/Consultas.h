/*
 * Keeps the SQL texts, remote method names, screen names and status words of the commission area
 * as constants. Some texts are whole statements; others are fragments joined end to end, so their
 * leading and trailing spaces, commas and table aliases matter. DescontoNasFaturasDoCliente,
 * ParcelasDaFatura and DescontoNasFaturasDoClienteOnde form one statement in that order, the
 * middle one supplying the alias dup. ConhecimentoLiquidado ends inside its exists parenthesis, so
 * the text that uses it adds any further condition and then the closing parenthesis. Values enter
 * as named parameters, which the binding code must spell exactly as here.
 */
#pragma once
// The commission road's statements, the screens' and the server's.

namespace cv::sales::consultas {

// Being plain strings, these remote names are matched at run time; a misspelling here still
// compiles.
inline constexpr auto ProviderComissoes = "DataSetProvider_Comissoes";
inline constexpr auto MetodoConsulta = "ConsultaDeComissoes";
inline constexpr auto MetodoGerarRecibo = "GerarReciboPagtoComissao";
inline constexpr auto MetodoImpressao = "ImpressaoDeRCV";
inline constexpr auto MetodoMarcaImpresso = "MarcaRCVImpresso";
inline constexpr auto MetodoCancelar = "CancelarRCV";
inline constexpr auto MetodoRenumera = "RenumeraCodigosDeClientes";

// TelaEmissao carries the same text as the menu row of the receipt-issuing screen, so the two have
// to change together.
inline constexpr auto TelaEmissao = "Form_ComissaoDetalhadaRecibo";
inline constexpr auto TelaImpressao = "Form_ReciboVendedorImpressao";
inline constexpr auto TelaCancelamento = "Form_ReciboVendedorCancelar";
inline constexpr auto TelaComissaoDetalhada = "Form_ComissaoDetalhada";
inline constexpr auto TelaConhecimentoPorFatura = "Form_ConhecimentoPorFatura";
inline constexpr auto TelaIndicarVendedor = "Form_IndicarVendedor";
inline constexpr auto TelaRelatorioDeClientes = "Form_RelatorioDeClientes";
inline constexpr auto TelaRelatorioDeClientesNovos = "Form_RelatorioDeClientesNovos";
inline constexpr auto TelaRelatorioDeClientesPorVendedor = "Form_RelatorioDeClientesPorVendedor";

// Written without cedilla or tilde, unlike the texts printed on the receipt; a comparison in C++
// against the accented word would fail.
inline constexpr auto AguardandoImpressao = "AGUARDANDO IMPRESSAO";
inline constexpr auto Impresso = "DOCUMENTO IMPRESSO";
inline constexpr auto Cancelado = "CANCELADO";

// The automatic-posting rule whose account and cost centre the receipt's payable takes.
inline constexpr auto LancamentoDeComissao = "COMISSAO DE VENDEDORES";
// The same three letters head the title line of the printed receipt.
inline constexpr auto TipoDeContaDoRecibo = "RCV";

// The left join keeps the receipt when no client has its CnpjCpf; RazaoSocial is then null. The
// printout takes the seller's name from this column, so the name comes from the client register
// and not from VENDEDOR.
inline constexpr auto Recibo =
    "Select RV.*,C.RazaoSocial from ReciboDeVendedor RV left join Cliente C on (RV.CnpjCpf=C.Cnpj) "
    "where RV.Filial=:Filial and RV.NumeroDoRecibo=:NumeroDoRecibo";
// Both parameters are named as in Recibo, which lets the printing form bind one key to the two
// statements. The order by is also the printed order, since the drawing code does not sort.
inline constexpr auto FaturasDoRecibo =
    "Select RVF.*, C.RazaoSocial from ReciboDeVendedorFatura RVF left join Cliente C on (RVF.CnpjSacado=C.Cnpj) "
    "where RVF.Filial=:Filial and RVF.NumeroDoRecibo=:NumeroDoRecibo order by RVF.Empresa, RVF.SerieDaFatura, RVF.Fatura";
// Ends in a space and has no order by, so further conditions and an ordering can be appended.
inline constexpr auto RecibosDaFilial =
    "Select RV.*,C.RazaoSocial from ReciboDeVendedor RV left join Cliente C on (RV.CnpjCpf=C.Cnpj) where RV.Filial=:Filial ";
// The client lists: the columns, then the criterion each screen composes of bound values.
inline constexpr auto ListaDeClientes =
    "Select Filial, Cnpj, RazaoSocial, Inscricao, TipoDeEndereco, Endereco, Numero, Bairro, Cidade, Uf, Cep From CLIENTE";
inline constexpr auto FiliaisDasListas = "Select Filial, Sigla From FILIAL order by Filial";
inline constexpr auto EstadosDasListas = "Select Uf, Estado From ESTADO order by Uf";
// The state is P0 and the city P1; both are needed because cities in different states can share a
// name.
inline constexpr auto CidadeDaLista = "Select CodigoDaCidade From CIDADE where Uf=:P0 and Cidade=:P1";
// Seller codes are read within a branch: the joins in this file match Filial and Vendedor
// together, so a code without its branch does not identify a seller.
inline constexpr auto VendedoresDaFilial = "Select Vendedor, Nome From VENDEDOR where Filial=:P0 order by Vendedor";
inline constexpr auto NomeDoVendedor = "Select Nome From VENDEDOR where Filial=:P0 and Vendedor=:P1";
// The comma join works as an inner join: a link whose Cnpj has no row in CLIENTE is left out of
// the list.
inline constexpr auto ClientesDoVendedor =
    "Select CV.Filial, CV.Vendedor, CV.Cnpj, C.Inscricao, C.RazaoSocial, C.Cidade, C.Uf, CV.Comissao from CLIENTE C, CLIENTEVENDEDOR CV "
    "where (CV.Filial = :P0 and CV.Vendedor = :P1) and (C.Cnpj = CV.Cnpj) Order By CV.Filial, C.RazaoSocial";
// Returns the same columns in the same order as ClientesDoVendedor, but for every seller of the
// branch. Vendedor comes before RazaoSocial in the ordering, so each seller's clients stay
// together.
inline constexpr auto ClientesDaFilialPorVendedor =
    "Select CV.Filial, CV.Vendedor, CV.Cnpj, C.Inscricao, C.RazaoSocial, C.Cidade, C.Uf, CV.Comissao from CLIENTE C, CLIENTEVENDEDOR CV "
    "where (CV.Filial = :P0) and (C.Cnpj = CV.Cnpj) Order By CV.Filial, CV.Vendedor, C.RazaoSocial";

inline constexpr auto TelaRelatorioComissaoVendedores = "Form_RelatorioComissaoVendedores";
inline constexpr auto TelaRelatorioComissaoVendedoresMarzoli = "Form_RelatorioComissaoVendedoresMarzoli";
inline constexpr auto TelaRelatorioComissaoFatura = "Form_RelatorioComissaoFatura";
inline constexpr auto TelaRelComissaoNovo = "Form_RelComissaoNovo";

// Each invoice's live instalments in one row: the credits of the receipt codes, reversals left
// out, summed over them; the latest liquidation; the balance their sum.
inline constexpr auto ParcelasDaFatura =
    "(select d.Empresa, d.Fatura, d.SerieDaFatura, max(d.Liquidacao) Liquidacao, sum(COALESCE(d.Saldo,0)) Saldo, "
    "sum(COALESCE(cc.Credito,0)) Credito, count(cc.Empresa) ComCredito from ContaReceberDuplicata d left join "
    "(select Empresa, Fatura, SerieDaFatura, Ordem, sum(Credito) Credito from ContaReceberDuplicataCC "
    "where CodigoDeLancamento in ('005','007') and Estornado='NAO' group by Empresa, Fatura, SerieDaFatura, Ordem) cc "
    "on (cc.Empresa=d.Empresa and cc.Fatura=d.Fatura and cc.SerieDaFatura=d.SerieDaFatura and cc.Ordem=d.Ordem) "
    "where d.SituacaoDaDuplicata<>'CANCELADA' group by d.Empresa, d.Fatura, d.SerieDaFatura) dup";

// The per-bill report: the bill, its client and the link's rate, and the bill's discounts that
// were not refused summed in a sub-select (a join would count them once per instalment).
inline constexpr auto ComissaoPorConhecimento =
    " Cnh.Controle, Cnh.FreteBaseDeCalculo, Cnh.Conhecimento, Cnh.CnpjResponsavelPeloFrete, Cnh.Peso, Cnh.FreteTotal, Cnh.FreteIcms, "
    "Cnh.FreteValor, Cli.Cnpj, Cli.RazaoSocial, Vend.Comissao, Cnh.CifFob, Cnh.FretePeso, Cnh.CnpjRemetente, (select sum(D.ValorDoDesconto) "
    "from DESCONTO D where D.FilialLancamento=Cnh.FilialLancamento and D.Controle=Cnh.Controle and D.Situacao<>:Recusado) as Desconto "
    "from CONHECIMENTO Cnh ";
// The general report's client is the payer, the variant's the sender.
inline constexpr auto ClienteDoPagador =
    "join CLIENTEVENDEDOR Vend on (Cnh.CnpjResponsavelPeloFrete=Vend.Cnpj) left join CLIENTE Cli on (Cnh.CnpjResponsavelPeloFrete=Cli.Cnpj) ";
// Supplies only the alias Cli. ComissaoPorConhecimento also selects Vend.Comissao, so one of the
// two seller joins below has to accompany it.
inline constexpr auto ClienteDoRemetente = "left join CLIENTE Cli on (Cnh.CnpjRemetente=Cli.Cnpj) ";
// Repeats the first join of ClienteDoPagador; using both in one statement would declare the alias
// Vend twice. As an inner join it drops bills whose payer has no seller link, and returns a bill
// once per link when the payer has several.
inline constexpr auto VendedorDoPagador = "join CLIENTEVENDEDOR Vend on (Cnh.CnpjResponsavelPeloFrete=Vend.Cnpj) ";
// Here the link is looked up by the sender, so the rate in Vend.Comissao is the sender's even when
// another client pays the freight.
inline constexpr auto VendedorDoRemetente = "join CLIENTEVENDEDOR Vend on (Cnh.CnpjRemetente=Vend.Cnpj) ";
// A bill of an instalment settled (in the period, when the period is the liquidation's).
inline constexpr auto ConhecimentoLiquidado =
    " and exists (select 1 from CONTARECEBERCONHECIMENTO CRC join CONTARECEBERDUPLICATA CRD on (CRD.Empresa=CRC.Empresa and "
    "CRD.Fatura=CRC.Fatura and CRD.SerieDaFatura=CRC.SerieDaFatura) where CRC.FilialLancamento=Cnh.FilialLancamento and "
    "CRC.Controle=Cnh.Controle and CRD.SituacaoDaDuplicata='LIQUIDADA'";
// Starts with "and", so it must follow an existing where condition. Using exists instead of a join
// keeps a bill to one row even if several route rows match its table, validity and route.
inline constexpr auto TipoDaTabelaDoConhecimento =
    " and exists (select 1 from TABELADEFRETEROTA TFR where TFR.Tabela=Cnh.Tabela and TFR.Vigencia=Cnh.Vigencia and TFR.Rota=Cnh.Rota and "
    "TFR.PropriaOuFOBdirigido=:TipoDaTabela)";
inline constexpr auto SeriesDeConhecimento = "Select Distinct SerieDoConhecimento from Conhecimento where SerieDoConhecimento is not null "
                                             "order by SerieDoConhecimento";
// Same text as VendedoresDaFilial; an edit to one does not reach the other.
inline constexpr auto VendedoresParaNavegar = "Select Vendedor, Nome From VENDEDOR where Filial=:P0 order by Vendedor";
// Same text as FiliaisDasListas, and the same columns as FilialDaSessao, so a list can be filled
// from either this or the next statement with the same reading code.
inline constexpr auto TodasAsFiliais = "Select Filial, Sigla From FILIAL order by Filial";
inline constexpr auto FilialDaSessao = "Select Filial, Sigla From FILIAL where Filial=:P0";

// What the client's invoices of the period lost against what was credited on them: per invoice
// with a credit, the value less the credit when the credit falls short.
inline constexpr auto DescontoNasFaturasDoCliente =
    "select fat.Empresa, fat.Fatura, fat.SerieDaFatura, case when dup.Credito < COALESCE(fat.ValorDaFatura,0) - 0.005 then "
    "COALESCE(fat.ValorDaFatura,0) - dup.Credito else 0 end as Desconto from ContaReceber fat join ";
// ComCredito counts matched credit rows, so invoices with no credit at all are excluded instead of
// showing their whole value as lost. For a value of 100.00, a credit of 90.00 gives a discount of
// 10.00, while 99.996 gives 0 because the shortfall is within the half-cent margin. The exists
// asks for at least one bill not cancelled, a null print status counting as not cancelled. The
// text ends in a space so that a period condition can follow.
inline constexpr auto DescontoNasFaturasDoClienteOnde =
    " on (dup.Empresa=fat.Empresa and dup.Fatura=fat.Fatura and dup.SerieDaFatura=fat.SerieDaFatura) where "
    "fat.SituacaoDaFatura in ('ATIVA','BAIXADA') and fat.Cnpj=:Cnpj and dup.ComCredito > 0 and exists (select 1 from "
    "ContaReceberConhecimento fatcnh join Conhecimento cnh on (cnh.FilialLancamento=fatcnh.FilialLancamento and "
    "cnh.Controle=fatcnh.Controle and COALESCE(cnh.SituacaoDaImpressaoDoCtrc,'')<>'CANCELADO') where fatcnh.Empresa=fat.Empresa and "
    "fatcnh.Fatura=fat.Fatura and fatcnh.SerieDaFatura=fat.SerieDaFatura) ";

// The analysis report: each printed bill with its freight components and the payer's
// seller link, the seller joined by branch and code.
inline constexpr auto AnaliseDeComissao =
    "Select F.Sigla, Cnh.SerieDoConhecimento, V.Vendedor, V.CnpjCpf, V.Nome, CV.Comissao, Cnh.FilialLancamento, Cnh.Controle, "
    "Cnh.FilialDestino, Cnh.Conhecimento, Cnh.DataDeEmissao, Cnh.CifFob, Cnh.Volumes, Cnh.Peso, Cnh.PesoCubado, "
    "Cnh.SituacaoDaImpressaoDoCtrc, Tom.RazaoSocial, Cnh.ValorDaNota, Cnh.FretePeso, Cnh.FreteValor, Cnh.FretePercentual, "
    "Cnh.FretePesoExcedente, Cnh.FreteCat, Cnh.FreteDespacho, Cnh.FretePorNotaFiscal, Cnh.FreteTaxas, Cnh.FreteGris, Cnh.FretePedagio, "
    "Cnh.FreteSeguro, Cnh.FreteColeta, Cnh.FreteEntrega, Cnh.FreteOutros, Cnh.FreteIcmsIss, Cnh.FreteBaseDeCalculo, "
    "Cnh.FreteAliquotaIcms, Cnh.FreteIcms, Cnh.FreteAliquotaIss, Cnh.FreteIss, Cnh.FreteTotal, Cnh.FreteAdeme, CV.PagaFretePeso, "
    "CV.PagaFreteValor, CV.PagaFretePercentual, CV.PagaFretePesoExcedente, CV.PagaFreteCat, CV.PagaFreteDespacho, "
    "CV.PagaFretePorNotaFiscal, CV.PagaFreteTaxas, CV.PagaFreteGris, CV.PagaFretePedagio, CV.PagaFreteSeguro, CV.PagaFreteColeta, "
    "CV.PagaFreteEntrega, CV.PagaFreteOutros, CV.PagaFreteAdeme, CV.PagaFreteIcms, CV.PagaAcrescimo, CV.DeduzDesconto, "
    "CV.PagaSomenteFatLiq, ";
// Goes straight after AnaliseDeComissao and needs AnaliseDasFaturas among the joins, because the
// alias CRD is declared there.
inline constexpr auto AnaliseDaFatura = "CRD.Empresa, CRD.Fatura, CRD.SerieDaFatura, CRD.SituacaoDaDuplicata, ";
// Takes the place of AnaliseDaFatura when the invoice tables are not joined. It yields the same
// four column names in the same order, so code reading the result finds them either way.
inline constexpr auto AnaliseSemFatura =
    "cast('' as char(2)) as Empresa, cast('' as char(8)) as Fatura, cast('' as char(2)) as SerieDaFatura, "
    "cast('' as char(30)) as SituacaoDaDuplicata, ";
// Completes the column list, so it must follow one of the two invoice fragments. The sub-select
// brings only the lowest NotaFiscal, keeping a bill with several notes from repeating. The left
// joins keep bills whose payer has no seller link, with the seller's columns null.
inline constexpr auto AnaliseDeComissaoDe =
    "(Select min(N.NotaFiscal) from ConhecimentoNotaFiscal N where N.FilialLancamento=Cnh.FilialLancamento and N.Controle=Cnh.Controle) "
    "as NotaFiscal from CONHECIMENTO Cnh left join FILIAL F on (F.Filial=Cnh.FilialLancamento) left join CLIENTE Tom on "
    "(Cnh.CnpjResponsavelPeloFrete=Tom.Cnpj) left join CLIENTEVENDEDOR CV on (CV.Cnpj=Cnh.CnpjResponsavelPeloFrete) left join VENDEDOR V "
    "on (CV.Filial=V.Filial and CV.Vendedor=V.Vendedor) ";
// Inner joins, so bills not yet invoiced disappear. The instalments are matched by invoice alone,
// without Ordem: a bill on an invoice of three instalments comes back three times, which matters
// to anything that sums its freight.
inline constexpr auto AnaliseDasFaturas =
    "join CONTARECEBERCONHECIMENTO CRC on (CRC.FilialLancamento=Cnh.FilialLancamento and CRC.Controle=Cnh.Controle) join "
    "CONTARECEBERDUPLICATA CRD on (CRD.Empresa=CRC.Empresa and CRD.Fatura=CRC.Fatura and CRD.SerieDaFatura=CRC.SerieDaFatura) join "
    "CONTARECEBER CR on (CR.Empresa=CRC.Empresa and CR.Fatura=CRC.Fatura and CR.SerieDaFatura=CRC.SerieDaFatura) ";
// Covers all branches, so Filial is selected too: the same Vendedor code may appear under more
// than one.
inline constexpr auto VendedoresDaAnalise = "Select Filial,Vendedor,Nome from Vendedor order by Filial, Vendedor";
// Unlike TodasAsFiliais, leaves out the branch coded FR.
inline constexpr auto FiliaisDaAnalise = "Select Filial, Sigla From FILIAL where Filial<>'FR' order by Filial";
inline constexpr auto SeriesDasFaturas = "select distinct SerieDaFatura from ContaReceber order by SerieDaFatura ";

// Gives one row per instalment of the payable, so the reader must go through all rows to know
// whether every one is in a given situation. Controle is paired with FilialLancamento as the key.
inline constexpr auto ParcelasDoPagamento =
    "Select SituacaoDaDuplicata from ContaPagarDuplicata where FilialLancamento=:FilialLancamento and Controle=:Controle";

} // namespace cv::sales::consultas
