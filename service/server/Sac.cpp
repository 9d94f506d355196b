/*
 * Builds the customer-service searches over freight bills and over collections, and defines the
 * two read-only providers that answer them. montaPesquisaDoSAC checks the typed text, tab and
 * mode, starts from one of two fixed select statements, appends the conditions of the chosen mode
 * and binds each named parameter the statement uses. The result names the provider whose nested
 * queries then fill in history, trips, deliveries and occurrences from columns of each main row.
 * Statement, parameter list, computed fields and nested links are therefore tied together by name
 * only, and a column or parameter renamed in one place has to be renamed in the others.
 */
#include "service/server/Sac.h"

#include "service/ConsultasDoSAC.h"
#include "service/server/Comum.h"

namespace cv::service::server {

using data::FieldType;
using data::Param;
using namespace comum;

namespace {

// One party's columns, aliased with its suffix.
QString parte(const char *alias)
{
    // The alias serves both as table prefix and as column suffix: "Rem" gives "Rem.Cidade
    // CidadeRem". The suffix keeps the same ten columns apart when several parties stand in one
    // select.
    const QString a = QLatin1String(alias);
    QStringList c;
    for (const char *col : {"Inscricao", "Fantasia", "RazaoSocial", "TipoDeEndereco", "Endereco", "Numero", "Bairro", "Cidade", "Uf", "Cep"})
        c << a + u'.' + QLatin1String(col) + u' ' + QLatin1String(col) + a;
    // The list ends without a comma, so the caller adds one before whatever follows.
    return c.join(QStringLiteral(", "));
}

// The first contact of a kind of the party whose CNPJ is `cnpj`.
QString contato(const char *coluna, const char *cnpj, const char *parametro, const char *nome)
{
    // Min reduces the subquery to a single value however many contacts of that kind the client
    // has, and yields null when there is none, so the main row is kept either way. `cnpj` is a
    // column expression of the outer statement, such as "C.CnpjRemetente", not a number.
    // `parametro` becomes a named placeholder, and montaPesquisaDoSAC has to bind one of that same
    // name.
    return QStringLiteral("(Select Min(K.%1) from ClienteContato K where K.Cnpj=%2 and K.TipoDeContato=:%3) %4")
        .arg(QLatin1String(coluna), QLatin1String(cnpj), QLatin1String(parametro), QLatin1String(nome));
}

// The select for freight bills, up to and including its first where condition. Columns that occur
// in several joined tables get an alias of their own (FilialOrigem_1, Volumes_1, DescontoCR),
// because client fields and nested links find a column by its name. The keys FilialLancamento,
// Controle, Empresa, Fatura, SerieDaFatura and the CNPJ columns also feed the nested queries of
// provedorSAC, so they must stay in the list even if no screen shows them.
QString baseDoConhecimento()
{
    // The text is put together once, at the first call, and kept. Callers receive a QString by
    // value, so appending conditions to it detaches their copy and leaves the stored base as it
    // was.
    static const QString sql = [] {
        QString t = s(
            "Select C.FilialCotacao, C.ControleCotacao, C.FilialLancamento, C.Controle, C.FilialOrigem, C.FilialDestino, "
            "C.SerieDoConhecimento, C.Conhecimento, C.DataDeCadastro, C.DataDeColeta, C.DataDeEmissao, C.PrevisaoDeEntrega, "
            "C.DataDeEntrega, C.CnpjRemetente, C.CnpjDestinatario, C.CnpjResponsavelPeloFrete, C.CnpjConsignatario, C.CnpjRedespacho, "
            "C.CifFob, C.Natureza, C.Especie, C.Volumes, C.Peso, C.PesoCubado, C.MetragemCubica, C.ValorDaNota, C.FretePeso, "
            "C.FreteValor, C.FretePercentual, C.FretePesoExcedente, C.FreteCat, C.FreteDespacho, C.FretePorNotaFiscal, C.FreteTaxas, "
            "C.FreteGris, C.FretePedagio, C.FreteSeguro, C.FreteColeta, C.FreteEntrega, C.FreteOutros, C.FreteAdeme, C.FreteIcmsIss, "
            "C.FreteBaseDeCalculo, C.FreteAliquotaIcms, C.FreteIcms, C.FreteAliquotaIss, C.FreteIss, C.FreteTotal, C.LocalDeColeta, "
            "C.LocalDeEntrega, C.CalculadoDe, C.CalculadoAte, C.ClasseCfop, C.Cfop, C.Usuario, C.CepParaSetorizar, "
            "C.SituacaoDoCalculoDoFrete, C.SituacaoDaImpressaoDoCtrc, C.Tabela, C.Vigencia, C.Rota, C.ColetaFilial, C.ColetaControle, "
            "C.SeloFiscal, C.CodigoDoErroCte, C.DACTE, C.NumeroDoRecibo, C.NumeroDoLote, C.NumeroDoProtocolo, "
            "C.ProtocoloDeCancelamento, C.XML_CTe, C.XML_CTeCancelada, C.Modal, C.XMLTomadorEnviado, C.XMLContadorEnviado, "
            "C.CodigoNumerico, C.VersaoManualCTe, C.Agendamento, "
            "CE.FilialAtual, CE.FilialOrigem FilialOrigem_1, CE.FilialDestino FilialDestino_1, CE.Transbordo, CE.Filial, CE.Serie, "
            "CE.Numero, CE.Situacao, CE.Historico, "
            "CNF.Cnpj, CNF.NotaFiscal, CNF.SerieDaNota, CNF.Servico, CNF.Volumes Volumes_1, CNF.Peso Peso_1, "
            "CNF.ValorDaNota ValorDaNota_1, CNF.Conteudo, CNF.Unidades, CNF.QuantidadeDePalete, CNF.OrdemDeCompraAlternativo, "
            "CNF.MinutaGerada, CNF.FilialMinuta, CNF.ControleMinuta, CNF.PedidoDeCompra, CNF.DANFE, ");
        // Five parties of ten columns each, every one under an alias that must match a Cliente
        // join further down. Cob is joined through the invoice's CNPJ, so its columns are null for
        // a bill not yet invoiced.
        for (const char *a : {"Rem", "Des", "Red", "Tom", "Cob"})
            t += parte(a) + QStringLiteral(", ");
        t += s("CR.Empresa, CR.Fatura, CR.SerieDaFatura, CRD.Ordem, CRD.NossoNumero, CRD.Vencimento, CRD.Liquidacao, "
               "CRD.ValorDaDuplicata, CRD.Desconto, CRD.Saldo, CRD.ValorJurosAoDia, CRD.ValorDaMulta, CRD.Portador, CRD.Bloqueto, "
               "CRD.Banco, CRD.IdentificacaoDaOcorrencia, CRD.SituacaoDaDuplicata, CRD.SituacaoImpressaoBloqueto, "
               "CRD.ValorTaxaBancaria, CR.Cadastro CadastroCR, CR.Emissao EmissaoCR, CR.ValorDaFatura ValorDaFaturaCR, "
               "CR.Desconto DescontoCR, CR.TaxaDeJurosAoDia TaxaDeJurosAoDiaCR, CR.MultaPorAtraso MultaPorAtrasoCR, "
               "CR.NumeroDoLote NumeroDoLoteCR, CR.SituacaoDaFatura SituacaoDaFaturaCR, CF.CodigoDeBloqueio, FB.Descricao, "
               "FilOri.Sigla SiglaOri, FilOri.Cidade CidadeFilialOrigem, FilOri.Uf UfFilialOrigem, FilDes.Sigla SiglaDes, "
               "FilDes.Cidade CidadeFilialDestino, FilDes.Uf UfFilialDestino, SE.DescricaoDoErro, CS.Descricao DescricaoDoServico, ");
        // Thirteen subqueries, whose aliases are the thirteen computed fields declared in
        // provedorSAC. Each has its own parameter, numbered in the order written here: odd numbers
        // read Contato, even ones Nome. The three e-mail columns read Nome as well, under the
        // contact kind bound to EmailRem, EmailDes and EmailTom. The joined list carries no
        // trailing comma because " from" comes next.
        t += QStringList{contato("Contato", "C.CnpjRemetente", "TipoDeContato1", "TelefoneRem"),
                         contato("Nome", "C.CnpjRemetente", "TipoDeContato2", "NomeContatoRem"),
                         contato("Contato", "C.CnpjDestinatario", "TipoDeContato3", "TelefoneDes"),
                         contato("Nome", "C.CnpjDestinatario", "TipoDeContato4", "NomeContatoDes"),
                         contato("Contato", "C.CnpjRedespacho", "TipoDeContato5", "TelefoneRed"),
                         contato("Nome", "C.CnpjRedespacho", "TipoDeContato6", "NomeContatoRed"),
                         contato("Contato", "C.CnpjResponsavelPeloFrete", "TipoDeContato7", "TelefoneTom"),
                         contato("Nome", "C.CnpjResponsavelPeloFrete", "TipoDeContato8", "NomeContatoTom"),
                         contato("Contato", "CR.Cnpj", "TipoDeContato9", "TelefoneCob"),
                         contato("Nome", "CR.Cnpj", "TipoDeContato10", "NomeContatoCob"),
                         contato("Nome", "C.CnpjRemetente", "EmailRem", "EmailRemetenteCte"),
                         contato("Nome", "C.CnpjDestinatario", "EmailDes", "EmailDestinatarioCte"),
                         contato("Nome", "C.CnpjResponsavelPeloFrete", "EmailTom", "EmailTomadorCte")}
                 .join(QStringLiteral(", "));
        // The joins are all left joins, so a bill without notes, invoice or error code still
        // appears, with nulls. They also multiply rows: a bill with two notes, billed on an
        // invoice of three instalments, comes back as 2 x 3 = 6 rows, so rows must not be counted
        // as bills. The test on SE.Sped sits in the join and not in the where, where it would drop
        // each bill that has no matching error. FilOri is joined on FilialLancamento, so SiglaOri
        // and its city and state are those of the recording branch.
        t += s(" from Conhecimento C "
               "left join ConhecimentoAEmbarcar CE on (C.FilialLancamento=CE.FilialLancamento and C.Controle=CE.Controle) "
               "left join ConhecimentoNotaFiscal CNF on (C.FilialLancamento=CNF.FilialLancamento and C.Controle=CNF.Controle) "
               "left join ConhecimentoAFaturar CF on (C.FilialLancamento=CF.FilialLancamento and C.Controle=CF.Controle) "
               "left join ContaReceberConhecimento CRC on (C.FilialLancamento=CRC.FilialLancamento and C.Controle=CRC.Controle) "
               "left join FaturamentoBloqueio FB on (CF.CodigoDeBloqueio=FB.CodigoDeBloqueio) "
               "left join ContaReceberDuplicata CRD on (CRC.Empresa=CRD.Empresa and CRC.Fatura=CRD.Fatura and "
               "CRC.SerieDaFatura=CRD.SerieDaFatura) "
               "left join ContaReceber CR on (CRC.Empresa=CR.Empresa and CRC.Fatura=CR.Fatura and CRC.SerieDaFatura=CR.SerieDaFatura) "
               "left join Cliente Cob on (CR.Cnpj=Cob.Cnpj) "
               "left join Cliente Rem on (C.CnpjRemetente=Rem.Cnpj) left join Cliente Des on (C.CnpjDestinatario=Des.Cnpj) "
               "left join Cliente Red on (C.CnpjRedespacho=Red.Cnpj) left join Cliente Tom on (C.CnpjResponsavelPeloFrete=Tom.Cnpj) "
               "left join Filial FilOri on (C.FilialLancamento=FilOri.Filial) left join Filial FilDes on (C.FilialDestino=FilDes.Filial) "
               "left join SpedErros SE on (C.CodigoDoErroCte=SE.CodigoDoErro and SE.Sped=:Sped) "
               "left join ConhecimentoServico CS on (C.Servico=CS.Servico) "
               "where (C.SituacaoDaImpressaoDoCtrc like :SituacaoDaImpressaoDoCtrc) ");
        // The statement stops inside its where clause, with that first condition in parentheses. A
        // search can thus append " and ..." directly and put the order last; a group by or order
        // added here would break each of them.
        return t;
    }();
    return sql;
}

// The select for collections, built once and open-ended like the one for bills. The sender's
// address appears twice on purpose of naming: the EnderecoRemetente group is what the collection
// itself recorded, while EnderecoRem and its companions come from ClienteColeta. The latter is a
// left join on the CNPJ alone, so a sender with two rows there yields the same collection twice.
QString baseDaColeta()
{
    static const QString sql = [] {
        QString t = s(
            "Select C.FilialLancamento, C.Controle, C.Coleta, C.SerieDaColeta, C.Pedido, C.PedidoDataHora, C.DataParaColeta, "
            "C.DataDaColeta, C.Pessoa, C.CnpjRemetente, C.CnpjDestinatario, C.CifFob, C.NotaFiscal, C.Natureza, C.Especie, C.Volumes, "
            "C.Peso, C.SituacaoDaColeta, C.SituacaoImpressao, C.TipoDeEnderecoRemetente, C.EnderecoRemetente, C.NumeroRemetente, "
            "C.BairroRemetente, C.CidadeRemetente, C.UfRemetente, C.CepRemetente, C.FilialDestino, C.Placa, C.SegundaPlaca, "
            "C.Motorista, C.RG, C.CNH, C.Telefone, C.TipoDeVeiculo, "
            "Rem.RazaoSocial RazaoSocialRem, CC.TipoDeEndereco TipoDeEnderecoRem, CC.Endereco EnderecoRem, CC.Numero NumeroRem, "
            "CC.Bairro BairroRem, CC.Cidade CidadeRem, CC.Uf UfRem, CC.ColetaComplemento, Rem.Observacao_Coleta, "
            "Des.RazaoSocial RazaoSocialDes, Des.TipoDeEndereco TipoDeEnderecoDes, Des.Endereco EnderecoDes, Des.Numero NumeroDes, "
            "Des.Bairro BairroDes, Des.Cidade CidadeDes, Des.Uf UfDes, F.Sigla SiglaOrigem, Rem.Inscricao InscricaoRem, "
            "Rem.Cep CepRem, Des.Inscricao InscricaoDes, Des.Cep CepDes, ");
        // Here parameters 1 and 2 are the sender's collection contact, 3 and 4 its commercial
        // contact, 5 and 6 the recipient's commercial contact. The loop in montaPesquisaDoSAC that
        // binds the kinds relies on this order. The eight aliases are the computed fields of
        // provedorSACColeta.
        t += QStringList{contato("Contato", "C.CnpjRemetente", "TipoDeContato1", "TelefoneColetaRem"),
                         contato("Nome", "C.CnpjRemetente", "TipoDeContato2", "NomeColetaRem"),
                         contato("Contato", "C.CnpjRemetente", "TipoDeContato3", "TelefoneComercialRem"),
                         contato("Nome", "C.CnpjRemetente", "TipoDeContato4", "NomeComercialRem"),
                         contato("Contato", "C.CnpjDestinatario", "TipoDeContato5", "TelefoneComercialDes"),
                         contato("Nome", "C.CnpjDestinatario", "TipoDeContato6", "NomeComercialDes"),
                         contato("Nome", "C.CnpjRemetente", "EmailRem", "EmailRemetenteCte"),
                         contato("Nome", "C.CnpjDestinatario", "EmailDes", "EmailDestinatarioCte")}
                 .join(QStringLiteral(", "));
        // The null test is needed beside the comparison: in SQL a null compared with <> is
        // unknown, so a collection with no SituacaoImpressao would otherwise vanish along with the
        // excluded ones. The outer parentheses keep this "or" from swallowing the conditions
        // appended later.
        t += s(" from Coleta C left join ClienteColeta CC on (C.CnpjRemetente=CC.Cnpj) left join Cliente Rem on "
               "(C.CnpjRemetente=Rem.Cnpj) left join Cliente Des on (C.CnpjDestinatario=Des.Cnpj) left join Filial F on "
               "(C.FilialLancamento=F.Filial) where (C.SituacaoImpressao is null or C.SituacaoImpressao<>:SituacaoImpressao) ");
        return t;
    }();
    return sql;
}

// The typed text matched as "contains", its own "%", "_" and "\" taken literally.
QString contem(const QString &texto)
{
    // Typed "50%_A" becomes "%50\%\_A%", which finds only names holding exactly 50%_A. An empty
    // text would become "%%" and match every non-null name; montaPesquisaDoSAC turns it away
    // beforehand.
    QString e;
    for (QChar c : texto.trimmed()) {
        // The backslash must be escaped too, since it is the escape character itself; a typed one
        // would otherwise take the next character with it.
        if (c == u'\\' || c == u'%' || c == u'_')
            e += u'\\';
        e += c;
    }
    return u'%' + e + u'%';
}

// The party's CNPJ among the clients so named: the names are matched once, and a bill is kept or
// dropped before its other joins are read.
QString nome(const char *cnpj)
{
    // Both sides pass through semacento, so name and typed text are compared in the same form. The
    // escape clause names the backslash that contem writes, and the two have to change together.
    // Every use shares the one parameter :Texto.
    return QStringLiteral("%1 in (Select N.Cnpj from Cliente N where semacento(N.RazaoSocial) like semacento(:Texto) escape '\\')")
        .arg(QLatin1String(cnpj));
}

} // namespace

// Turns a search request into provider name, statement and parameters, without touching the
// database. Blank text, an unknown tab and a mode that the tab does not offer are each refused
// with a RemoteError of kind "input". The typed text travels only as a bound parameter; what is
// added to the statement itself are fixed pieces chosen by tab and mode.
ConsultaMontada montaPesquisaDoSAC(const PesquisaDoSAC &p)
{
    // Tab and mode are compared in upper case and trimmed, so " cte " and "CTE" are the same
    // request; the sac constants they are compared with must therefore be upper case themselves.
    // The search text keeps its case and loses only the blanks around it.
    const QString aba = p.aba.trimmed().toUpper(), modo = p.modo.trimmed().toUpper(), texto = p.texto.trimmed();
    if (texto.isEmpty())
        throw data::RemoteError(s("input"), s("Você precisa digitar algum dado para a pesquisa!"));
    ConsultaMontada m;
    const bool coleta = aba == QLatin1String(sac::AbaColeta);
    if (!coleta && aba != QLatin1String(sac::AbaCTe))
        throw data::RemoteError(s("input"), s("Aba de pesquisa desconhecida: %1").arg(p.aba));
    // Provider and base statement must be chosen by the same flag: the nested queries of each
    // provider read columns that its own base selects.
    m.provider = QLatin1String(coleta ? sac::ProviderSACColeta : sac::ProviderSAC);
    m.sql = coleta ? baseDaColeta() : baseDoConhecimento();
    // Dates apply only to the searches by name and by CNPJ, which can match many documents. A
    // search by a document number ignores the period, so an old bill is found whatever dates are
    // set.
    const bool periodo = modo == QLatin1String(sac::ModoRazao) || modo == QLatin1String(sac::ModoCnpj);
    // the period holds its last day whole: a bill entered that afternoon is in it
    if (periodo) {
        // Bills are limited by their date of entry, DataDeCadastro, and collections by the date of
        // the order, Pedido.
        m.sql += coleta ? s(" and C.Pedido>=:Inicio and C.Pedido<:Fim ") : s(" and C.DataDeCadastro>=:Inicio and C.DataDeCadastro<:Fim ");
        // The end is exclusive and lies one day later: for 1 to 31 March the bounds are 1 March
        // 00:00 and 1 April 00:00, so 31 March 15:20 is in and 1 April 00:00 is out. Comparing
        // with <= against 31 March 00:00 would lose nearly the whole last day.
        m.params << Param{s("Inicio"), QDateTime(p.inicio, QTime(0, 0)), FieldType::DateTime}
                 << Param{s("Fim"), QDateTime(p.fim.addDays(1), QTime(0, 0)), FieldType::DateTime};
    }
    QString valor = texto;
    if (modo == QLatin1String(sac::ModoRazao)) {
        // The outer parentheses hold the alternatives together. Since "and" binds tighter than
        // "or", without them a match on the second party would come back regardless of period and
        // status. Bills are also searched by whoever pays the freight, a party collections do not
        // have here.
        m.sql += coleta ? QStringLiteral(" and ((%1) or (%2)) ").arg(nome("C.CnpjRemetente"), nome("C.CnpjDestinatario"))
                        : QStringLiteral(" and ((%1) or (%2) or (%3)) ")
                              .arg(nome("C.CnpjRemetente"), nome("C.CnpjDestinatario"), nome("C.CnpjResponsavelPeloFrete"));
        // Only this mode uses a like pattern; the others compare with = and need the text as
        // typed, without added percent signs.
        valor = contem(texto);
    } else if (modo == QLatin1String(sac::ModoCnpj)) {
        m.sql += coleta ? s(" and (C.CnpjRemetente=:Texto or C.CnpjDestinatario=:Texto) ")
                        : s(" and (C.CnpjRemetente=:Texto or C.CnpjDestinatario=:Texto or C.CnpjResponsavelPeloFrete=:Texto) ");
    } else if (modo == QLatin1String(sac::ModoNFe)) {
        // For bills the note is a joined row, so the condition also narrows the result to it: of a
        // bill with notes 101 and 102, a search for 102 returns only the rows of 102. The nested
        // SQLDataSet_SACNFe still lists both. Bills without notes drop out, as null equals
        // nothing.
        m.sql += coleta ? s(" and C.NotaFiscal=:Texto ") : s(" and CNF.NotaFiscal=:Texto ");
    } else if (!coleta && modo == QLatin1String(sac::ModoCTe)) {
        m.sql += s(" and C.Conhecimento=:Texto ");
    } else if (!coleta && modo == QLatin1String(sac::ModoControle)) {
        // The number is matched alone, without FilialLancamento, although the joins use both as
        // the key. Bills of different branches that share a Controle are all returned.
        m.sql += s(" and C.Controle=:Texto ");
    } else if (!coleta && modo == QLatin1String(sac::ModoFatura)) {
        // CR comes from a left join, so this condition leaves out bills that have no invoice. Each
        // bill on the invoice is returned, repeated for its notes and instalments.
        m.sql += s(" and CR.Fatura=:Texto ");
    } else if (coleta && modo == QLatin1String(sac::ModoColeta)) {
        m.sql += s(" and C.Coleta=:Texto ");
    } else {
        // Modes of the other tab end here too: a search by invoice on the collection tab is as
        // unknown as a misspelt one. The half-built statement is discarded with the exception.
        throw data::RemoteError(s("input"), s("Modo de pesquisa desconhecido: %1").arg(p.modo));
    }
    // One entry serves all occurrences of :Texto, up to three in the statement. It is added after
    // the mode is settled because the name search replaces the value with its pattern.
    m.params << Param{s("Texto"), valor};
    if (coleta) {
        m.sql += s(" Order by C.Pedido, C.FilialLancamento, C.Controle");
        // Kinds 1 and 2 are the collection contact, 3 to 6 the commercial ones, matching the order
        // of the subqueries in baseDaColeta. A subquery added there needs its number added to this
        // loop.
        for (int i = 1; i <= 6; ++i)
            m.params << Param{s("TipoDeContato%1").arg(i), i <= 2 ? s("TELEFONE DE COLETA") : s("TELEFONE COMERCIAL")};
        m.params << Param{s("EmailRem"), s("E-MAIL")} << Param{s("EmailDes"), s("E-MAIL")}
                 << Param{s("SituacaoImpressao"), s("CANCELADA")};
    } else {
        // Notes and instalments come last in the order, so the repeated rows of one bill stay next
        // to each other: first all instalments of note 101, then those of note 102.
        m.sql += s(" Order by C.DataDeCadastro, C.FilialLancamento, C.Controle, CNF.NotaFiscal, CRD.Ordem");
        for (int i = 1; i <= 10; ++i)
            m.params << Param{s("TipoDeContato%1").arg(i), s("TELEFONE COMERCIAL")};
        // Bills look for the contact kind "E-MAIL CTE", while collections use "E-MAIL", though the
        // result columns for sender and recipient have the same names on both tabs.
        for (const char *k : {"EmailRem", "EmailDes", "EmailTom"})
            m.params << Param{QLatin1String(k), s("E-MAIL CTE")};
        // A pattern made only of percent signs matches any text, the empty one included, so the
        // status does not restrict the search. It does not match null: a bill whose
        // SituacaoDaImpressaoDoCtrc is null is left out.
        m.params << Param{s("SituacaoDaImpressaoDoCtrc"), QString(20, u'%')} << Param{s("Sped"), s("CT-e")};
    }
    return m;
}

namespace {

using Link = db::DetailDef::Link;
// In a link the first name is a column of the parent row and the second the parameter of the
// nested query. Here the two are equal; contatos shows them differing.
const QList<Link> doConhecimento{{s("FilialLancamento"), s("FilialLancamento")}, {s("Controle"), s("Controle")}};

// Defines one nested query. Without further arguments it hangs on the bill or collection through
// FilialLancamento and Controle. Entries in `abaixo` hang on the rows of this query instead, so
// their links name columns that `sql` itself must select.
db::DetailDef detalhe(const char *campo, const char *sql, QList<Link> links = doConhecimento, QList<db::DetailDef> abaixo = {})
{
    return db::DetailDef{QLatin1String(campo), s(sql), std::move(links), std::move(abaixo)};
}

// Lists the contacts of one party, of every kind, where contato picks a single value of one kind.
// `cnpj` is the name of the parent column that holds the number; its value goes into the parameter
// :Cnpj.
db::DetailDef contatos(const char *campo, const char *cnpj)
{
    return detalhe(campo, "Select Contato, Nome from ClienteContato where Cnpj=:Cnpj Order by TipoDeContato, Contato",
                   {{QLatin1String(cnpj), s("Cnpj")}});
}

// Declares the columns that come from subqueries rather than from a table. The names must equal
// the aliases given to contato in the base statement.
QList<data::FieldDef> contatosCalculados(std::initializer_list<const char *> nomes)
{
    QList<data::FieldDef> f;
    for (const char *n : nomes)
        f.append(data::FieldDef{QLatin1String(n), FieldType::String, 60});
    return f;
}

} // namespace

// Defines the provider for bill searches: its name, its computed fields and the tree of nested
// queries. The main statement is not set here; it comes from montaPesquisaDoSAC, which returns it
// together with this provider's name.
db::ProviderDef provedorSAC()
{
    db::ProviderDef d;
    d.name = QLatin1String(sac::ProviderSAC);
    d.readOnly = true;
    d.computedFields = contatosCalculados({"TelefoneRem", "NomeContatoRem", "TelefoneDes", "NomeContatoDes", "TelefoneRed",
                                           "NomeContatoRed", "TelefoneTom", "NomeContatoTom", "TelefoneCob", "NomeContatoCob",
                                           "EmailRemetenteCte", "EmailDestinatarioCte", "EmailTomadorCte"});
    // Most entries hang on the bill's key, but the contacts use a CNPJ column and
    // SQLDataSet_ContaReceberDCC the invoice's three keys, all taken from the main row. Three
    // entries carry a level below: damage with its notes, delivery lists with their occurrences,
    // occurrences with their history. The occurrences under a delivery list are tied to both bill
    // and list, which is why that query selects FilialLancamento and Controle again.
    // SQLDataSet_CCe returns only the items of the highest Lote: with lots 1 and 2, those of 2.
    d.details = {
        detalhe("SQLDataSet_SACHistorico", "Select Historico from ConhecimentoHistorico where FilialLancamento=:FilialLancamento and "
                                           "Controle=:Controle"),
        detalhe("SQLDataSet_SACObservacao", "Select Observacao from ConhecimentoObservacao where FilialLancamento=:FilialLancamento "
                                            "and Controle=:Controle Order by Linha"),
        detalhe("SQLDataSet_SACCubagem", "Select FilialLancamento, Controle, Ordem, NotaFiscal, Altura, Largura, Comprimento, "
                                         "Quantidade, MetragemCubica from ConhecimentoCubagem where FilialLancamento=:FilialLancamento "
                                         "and Controle=:Controle Order by Ordem"),
        contatos("SQLDataSet_ContatosRem", "CnpjRemetente"),
        contatos("SQLDataSet_ContatosDes", "CnpjDestinatario"),
        contatos("SQLDataSet_ContatosCon", "CnpjConsignatario"),
        // newest trip first: the status text reads the first
        detalhe("SQLDataSet_Veigam",
                "Select VMC.Filial, VMC.NumeroDaViagem, VMC.Serie, VMC.Manifesto, VM.Situacao SituacaoDoManifesto, V.Situacao, "
                "V.Emissao, V.DataSaida, V.HoraSaida, V.DataPrevisaoChegada, V.HoraPrevisaoChegada, V.DataHoraSaida, "
                "VM.DataHoraChegada, V.Placa, V.SegundaPlaca, V.Motorista, V.Proprietario, Mot.Nome NomeMotorista, "
                "Pro.Nome NomeProprietario, Mot.Telefone, Mot.Celular, Vei.Cor, VTi.Descricao DescricaoTipo, "
                "VMa.Descricao DescricaoMarca, V.Conferente, V.Arrumador, V.Lacre, V.FilialContrato, V.ControleContrato, "
                "FO.Sigla SiglaOrigem, FD.Sigla SiglaDestino from ViagemManifestoConhecimento VMC "
                "left join Viagem V on (V.Filial=VMC.Filial and V.NumeroDaViagem=VMC.NumeroDaViagem) "
                "left join ViagemManifesto VM on (VM.Filial=VMC.Filial and VM.NumeroDaViagem=VMC.NumeroDaViagem and "
                "VM.Serie=VMC.Serie and VM.Manifesto=VMC.Manifesto) "
                "left join MotoristaProprietario Mot on (Mot.CnpjCpf=V.Motorista) "
                "left join MotoristaProprietario Pro on (Pro.CnpjCpf=V.Proprietario) left join Veiculo Vei on (Vei.Placa=V.Placa) "
                "left join VeiculoTipo VTi on (VTi.Tipo=Vei.Tipo) left join VeiculoMarca VMa on (VMa.Marca=Vei.Marca) "
                "left join Filial FO on (FO.Filial=VMC.Filial) left join Filial FD on (FD.Filial=VM.FilialDestino) "
                "where VMC.FilialLancamento=:FilialLancamento and VMC.Controle=:Controle "
                "Order by V.Emissao desc, VMC.Filial desc, VMC.NumeroDaViagem desc"),
        detalhe("SQLDataSet_ContaReceberDCC",
                "Select CC.CodigoDeLancamento, CC.DataDoProcessamento, CC.DataDoLancamento, CC.Debito, CC.Credito, CC.Estornado, "
                "TL.Descricao from ContaReceberDuplicataCC CC left join ContaReceberTipoDeLancamento TL on "
                "(TL.CodigoDoLancamento=CC.CodigoDeLancamento) where CC.Empresa=:Empresa and CC.Fatura=:Fatura and "
                "CC.SerieDaFatura=:SerieDaFatura Order by CC.Ordem, CC.OrdemDeLancamento",
                {{s("Empresa"), s("Empresa")}, {s("Fatura"), s("Fatura")}, {s("SerieDaFatura"), s("SerieDaFatura")}}),
        detalhe("SQLDataSet_SACNFe",
                "Select FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, Servico, Volumes, Peso, ValorDaNota, Unidades, "
                "QuantidadeDePalete, OrdemDeCompraAlternativo, MinutaGerada, PedidoDeCompra, DANFE, FilialMinuta, ControleMinuta, "
                "Conteudo from ConhecimentoNotaFiscal where FilialLancamento=:FilialLancamento and Controle=:Controle "
                "Order by NotaFiscal, SerieDaNota"),
        detalhe("SQLDataSet_SACDAE",
                "Select DAE.Filial, DAE.Lancamento, DAE.FilialLancamento, DAE.Controle, DAE.CodigoDaReceita, CDR.Descricao, "
                "DAE.Emissao, DAE.ValorDaDAE, DAE.InformacaoComplementar, DAE.IdentificacaoDaDAE, DAE.InstituicaoDepagamento, "
                "DAE.DataDepagto, DAE.Situacao from DocArrecadacaoEstadual DAE left join CodigoDaReceita CDR on "
                "(CDR.CodigoDaReceita=DAE.CodigoDaReceita) where DAE.FilialLancamento=:FilialLancamento and DAE.Controle=:Controle "
                "Order by DAE.Emissao desc, DAE.Filial, DAE.Lancamento desc"),
        detalhe("SQLDataSet_SACAvaria",
                "Select A.Filial, A.Lancamento, A.FilialLancamento, A.Controle, A.Emissao, A.Pagamento, A.CnpjIndenizado, "
                "Cli.RazaoSocial, A.ValorDaIndenizacao, A.Situacao, A.Observacao from Avaria A left join Cliente Cli on "
                "(Cli.Cnpj=A.CnpjIndenizado) where A.FilialLancamento=:FilialLancamento and A.Controle=:Controle "
                "Order by A.Emissao desc, A.Filial, A.Lancamento",
                doConhecimento,
                {detalhe("SQLDataSet_SACAVariaNFe", "Select NotaFiscal, TipoDeAvaria, VolumesAvariados, Valor, "
                                                    "DescricaoMercadoriaIndenizada from AvariaNFe where Filial=:Filial and "
                                                    "Lancamento=:Lancamento Order by NotaFiscal",
                         {{s("Filial"), s("Filial")}, {s("Lancamento"), s("Lancamento")}})}),
        // newest list first: the status text reads the first
        detalhe("SQLDataSet_SACRE",
                "Select REC.Filial, REC.Serie, REC.RelacaoDeEntrega, REC.FilialLancamento, REC.Controle, RE.Emissao, RE.Placa, "
                "RE.TitularRPA, F.Sigla, M.Nome NomeMotorista, M.Telefone, M.Celular, RE.Situacao, RE.CodigoTabelaPagto, "
                "RE.CodigoDoPeriodo, RE.InicioDoPeriodo, RE.FimDoPeriodo from RelacaoDeEntregaConhecimento REC "
                "join RelacaoDeEntrega RE on (RE.Filial=REC.Filial and RE.Serie=REC.Serie and RE.RelacaoDeEntrega=REC.RelacaoDeEntrega) "
                "left join Filial F on (F.Filial=RE.Filial) left join MotoristaProprietario M on (M.CnpjCpf=RE.Motorista) "
                "where REC.FilialLancamento=:FilialLancamento and REC.Controle=:Controle "
                "Order by RE.Emissao desc, REC.Filial, REC.RelacaoDeEntrega desc",
                doConhecimento,
                {detalhe("SQLDataSet_SACRECOCO",
                         "Select CO.DataDaOcorrencia, O.Descricao, CO.SituacaoDaOcorrencia from ConhecimentoOcorrencia CO left join "
                         "Ocorrencia O on (O.SerieDaOcorrencia=CO.SerieDaOcorrencia and O.CodigoDaOcorrencia=CO.CodigoDaOcorrencia) "
                         "where CO.FilialLancamento=:FilialLancamento and CO.Controle=:Controle and CO.FilialRE=:Filial and "
                         "CO.SerieRE=:Serie and CO.RelacaoDeEntregaRE=:RelacaoDeEntrega Order by CO.DataDaOcorrencia, CO.Lancamento",
                         {{s("FilialLancamento"), s("FilialLancamento")}, {s("Controle"), s("Controle")}, {s("Filial"), s("Filial")},
                          {s("Serie"), s("Serie")}, {s("RelacaoDeEntrega"), s("RelacaoDeEntrega")}})}),
        detalhe("SQLDataSet_SACCTEOCO",
                "Select CO.Filial, CO.Lancamento, CO.DataDaOcorrencia, CO.SerieDaOcorrencia, CO.CodigoDaOcorrencia, O.Descricao, "
                "CO.SituacaoDaOcorrencia, CO.Solucionada, O.PagarEntrega, O.RestringirCarregamento, O.Responsavel "
                "from ConhecimentoOcorrencia CO left join Ocorrencia O on (O.SerieDaOcorrencia=CO.SerieDaOcorrencia and "
                "O.CodigoDaOcorrencia=CO.CodigoDaOcorrencia) where CO.FilialLancamento=:FilialLancamento and CO.Controle=:Controle "
                "Order by CO.DataDaOcorrencia, CO.Filial, CO.Lancamento",
                doConhecimento,
                {detalhe("SQLDataSet_SACOCOHST", "Select Historico from ConhecimentoOcorrenciaHst where Filial=:Filial and "
                                                 "Lancamento=:Lancamento Order by Linha",
                         {{s("Filial"), s("Filial")}, {s("Lancamento"), s("Lancamento")}})}),
        detalhe("SQLDataSet_SACOCONova",
                "Select H.Filial, F.Sigla, H.Data, H.Usuario, H.Historico from ConhecimentoHistoricoNova H left join Filial F on "
                "(F.Filial=H.Filial) where H.FilialLancamento=:FilialLancamento and H.Controle=:Controle Order by H.Data, H.Sequencia"),
        detalhe("SQLDataSet_CCe",
                "Select I.Descricao, I.NovoValor from ConhecimentoCartaDeCorrecaoItens I where I.FilialLancamento=:FilialLancamento "
                "and I.Controle=:Controle and I.Lote=(Select Max(L.Lote) from ConhecimentoCartaDeCorrecao L where "
                "L.FilialLancamento=:FilialLancamento and L.Controle=:Controle) Order by I.OrdemDeAlteracao"),
    };
    return d;
}

// The counterpart for collections, again without a main statement. FilialLancamento and Controle
// mean the collection's key here, so the default links of detalhe fit unchanged.
db::ProviderDef provedorSACColeta()
{
    db::ProviderDef d;
    d.name = QLatin1String(sac::ProviderSACColeta);
    d.readOnly = true;
    d.computedFields = contatosCalculados({"TelefoneColetaRem", "NomeColetaRem", "TelefoneComercialRem", "NomeComercialRem",
                                           "TelefoneComercialDes", "NomeComercialDes", "EmailRemetenteCte", "EmailDestinatarioCte"});
    // The same shape as for bills, over the Coleta tables. Delivery lists are joined with an inner
    // join to RelacaoDeEntrega, so an entry whose list does not exist is not shown, and come
    // newest first by Emissao. Their nested occurrences match on five columns, keeping apart two
    // lists that carried the same collection; SQLDataSet_SACColetaOCO shows the collection's
    // occurrences whatever list they belong to.
    d.details = {
        detalhe("SQLDataSet_SACColetaRE",
                "Select REC.Filial, REC.Serie, REC.RelacaoDeEntrega, REC.FilialLancamento, REC.Controle, RE.Emissao, RE.Placa, "
                "RE.TitularRPA, F.Sigla, M.Nome NomeMotorista, M.Telefone, M.Celular, RE.Situacao, RE.CodigoTabelaPagto, "
                "RE.CodigoDoPeriodo, RE.InicioDoPeriodo, RE.FimDoPeriodo from RelacaoDeEntregaColeta REC "
                "join RelacaoDeEntrega RE on (RE.Filial=REC.Filial and RE.Serie=REC.Serie and RE.RelacaoDeEntrega=REC.RelacaoDeEntrega) "
                "left join Filial F on (F.Filial=RE.Filial) left join MotoristaProprietario M on (M.CnpjCpf=RE.Motorista) "
                "where REC.FilialLancamento=:FilialLancamento and REC.Controle=:Controle "
                "Order by RE.Emissao desc, REC.Filial, REC.RelacaoDeEntrega desc",
                doConhecimento,
                {detalhe("SQLDataSet_SACColetaRECOCO",
                         "Select CO.DataDaOcorrencia, O.Descricao, CO.SituacaoDaOcorrencia from ColetaOcorrencia CO left join "
                         "Ocorrencia O on (O.SerieDaOcorrencia=CO.SerieDaOcorrencia and O.CodigoDaOcorrencia=CO.CodigoDaOcorrencia) "
                         "where CO.FilialLancamento=:FilialLancamento and CO.Controle=:Controle and CO.FilialRE=:Filial and "
                         "CO.Serie=:Serie and CO.RelacaoDeEntrega=:RelacaoDeEntrega Order by CO.DataDaOcorrencia, CO.Lancamento",
                         {{s("FilialLancamento"), s("FilialLancamento")}, {s("Controle"), s("Controle")}, {s("Filial"), s("Filial")},
                          {s("Serie"), s("Serie")}, {s("RelacaoDeEntrega"), s("RelacaoDeEntrega")}})}),
        detalhe("SQLDataSet_SACColetaOCO",
                "Select CO.Filial, CO.Lancamento, CO.DataDaOcorrencia, CO.SerieDaOcorrencia, CO.CodigoDaOcorrencia, O.Descricao, "
                "CO.SituacaoDaOcorrencia, CO.Solucionada, O.RegistraAgendamento from ColetaOcorrencia CO left join Ocorrencia O on "
                "(O.SerieDaOcorrencia=CO.SerieDaOcorrencia and O.CodigoDaOcorrencia=CO.CodigoDaOcorrencia) where "
                "CO.FilialLancamento=:FilialLancamento and CO.Controle=:Controle Order by CO.DataDaOcorrencia, CO.Filial, CO.Lancamento",
                doConhecimento,
                {detalhe("SQLDataSet_SACColetaOCOHST", "Select Historico from ColetaOcorrenciaHst where Filial=:Filial and "
                                                       "Lancamento=:Lancamento Order by Linha",
                         {{s("Filial"), s("Filial")}, {s("Lancamento"), s("Lancamento")}})}),
        detalhe("SQLDataSet_SACColetaOBS", "Select Observacao from ColetaObservacao where FilialLancamento=:FilialLancamento and "
                                           "Controle=:Controle Order by Linha"),
        detalhe("SQLDataSet_SACColetaHST", "Select Usuario, Historico from ColetaHistorico where FilialLancamento=:FilialLancamento "
                                           "and Controle=:Controle Order by Sequencia"),
    };
    return d;
}

} // namespace cv::service::server
