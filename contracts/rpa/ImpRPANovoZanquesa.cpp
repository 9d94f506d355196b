/*
 * Builds the whole receipt report in the constructor and runs it in imprime. The receipt,
 * entry-total and bill datasets must already be open when the object is created, because header
 * texts, balance and footer memo are read from them at that moment. The detail lines are read
 * during the run through a row source over the receipt dataset. The debit and credit totals are
 * state shared by the callbacks: the report start zeroes them, each printed detail line adds to
 * them, and the summary writes them into its labels.
 */
#include "contracts/rpa/ImpRPANovoZanquesa.h"

#include "platform/data/ClientDataSet.h"
#include "platform/print/Report.h"
#include "platform/print/RowSource.h"
#include "platform/text/NumberFormat.h"
#include "shell/Config.h"
#include "shell/Diversos.h"

namespace cv::contracts::rpa {

namespace {

using print::ReportItem;

// The design positions are screen pixels of a band 718 wide.
constexpr double kPx = 190.0 / 718.0;
// Converts design pixels to millimetres: the full width of 718 becomes 190 mm, and a label 355
// wide becomes about 93.9 mm.
QRectF px(double x, double y, double w, double h) { return QRectF(x * kPx, y * kPx, w * kPx, h * kPx); }

print::FontSpec fonteRPA(double pontos, bool negrito = true)
{
    print::FontSpec f;
    f.pointSize = pontos;
    f.bold = negrito;
    return f;
}

// A zero amount is left blank like a null one, so a debit line shows nothing in its credit column.
QString celulaDoValor(const QVariant &v)
{
    return v.isNull() || v.toDouble() == 0 ? QString() : text::formatFloat(u"0.00", v.toDouble());
}

// Reads the current record. A closed or empty dataset, an absent field and a null value all give
// an empty text, so labels can be built without checking first.
QString doRegistro(const data::ClientDataSet *ds, const char *nome)
{
    const data::Field *f = ds->active() && !ds->isEmpty() ? ds->findField(QLatin1String(nome)) : nullptr;
    return f && !f->isNull() ? f->asString().trimmed() : QString();
}

// Fixed columns: 8 for the number, 3 blanks, 30 for the name, 2 blanks, 20 for the city, 1 blank
// and 2 for the state, 66 in all. Names and cities are padded or cut to their width so that the
// second bill of a line starts at the same column.
QString textoDoBill(const QString &conhecimento, const QString &nome, const QString &cidade, const QString &uf)
{
    return conhecimento.left(8) + QStringLiteral("   ") + nome.leftJustified(30, QLatin1Char(' '), true) + QStringLiteral("  ")
           + cidade.leftJustified(20, QLatin1Char(' '), true) + QLatin1Char(' ') + uf.left(2);
}

} // namespace

QStringList memorandoDoRPA(const QList<ConhecimentoDoRPA> &conhecimentos)
{
    QStringList m{QString::fromUtf8("CT-e       DESTINATÁRIO                    CIDADE               UF         CT-e       DESTINATÁRIO"
                                    "                    CIDADE               UF"),
                  QString(141, QLatin1Char('-'))};
    const auto texto = [](const ConhecimentoDoRPA &c) {
        return c.temRedespacho ? textoDoBill(c.conhecimento, c.nomeRedespacho, c.cidadeRedespacho, c.ufRedespacho)
                               : textoDoBill(c.conhecimento, c.nome, c.cidade, c.uf);
    };
    // Takes the bills in pairs, and an odd last one stands alone on its line. Three bills give two
    // lines; an empty list gives just the heading and the two rules.
    for (int i = 0; i < conhecimentos.size(); i += 2) {
        QString linha = texto(conhecimentos[i]);
        if (i + 1 < conhecimentos.size())
            linha += QString(9, QLatin1Char(' ')) + texto(conhecimentos[i + 1]);
        m << linha.trimmed();
    }
    m << QString(141, QLatin1Char('-'));
    return m;
}

// Keeps a reference to the data holder and a row source over its dataset, so the holder must
// outlive this object. The callbacks set below capture this and use m_linhas, m_debito and
// m_credito while the report runs.
TForm_ImpRPANovoZanquesa::TForm_ImpRPANovoZanquesa(TForm_ImpressaoRPA &dados, const shell::TConfig &cfg)
    : QuickRep_Relatorio(std::make_unique<print::Report>()), m_dados(dados)
{
    setObjectName(QStringLiteral("Form_ImpRPANovoZanquesa"));
    // Asked for once and used for the report clock, the "Impresso em" value and the place and date
    // line, so the three agree.
    m_impressoEm = dados.dataDoServidor();
    m_linhas = std::make_unique<print::DataSetRowSource>(dados.ClientDataSet_ImpReciboNovo);
    print::Report &r = *QuickRep_Relatorio;
    r.setup = print::PageSetup::a4();
    r.setup.title = QStringLiteral("RPA - Recibo de Pagamento de Autonomo");
    r.setData(m_linhas.get());
    r.setClock(QDateTime(m_impressoEm, QTime(0, 0)));
    // Without this reset, a second run of the same report would add its lines to the totals of the
    // first.
    r.beforePrint = [this] { m_debito = m_credito = 0; };

    const data::ClientDataSet *rec = dados.ClientDataSet_ImpReciboNovo;
    // The field is read only when there is a record; an empty receipt leaves the date blank.
    const QString dataDeCadastro = rec->isEmpty() ? QString() : print::displayText(rec->fieldByName(QStringLiteral("DataDeCadastro"))->value(), QStringLiteral("dd/mm/yyyy"));
    const QString impresso = m_impressoEm.toString(QStringLiteral("dd/MM/yyyy"));
    // --- page header
    print::Band &cab = r.pageHeader;
    cab.enabled = true;
    cab.heightMm = 160 * kPx;
    // Adds one label to the page header. It captures the band by reference and is called only
    // inside this constructor.
    const auto rotulo = [&](const char *nome, QRectF onde, const QString &texto, print::FontSpec f, Qt::Alignment a = Qt::AlignLeft | Qt::AlignTop) {
        ReportItem i = ReportItem::label(QLatin1String(nome), onde, texto, f);
        i.align = a;
        cab.items.append(i);
    };
    const print::FontSpec negrito = fonteRPA(8), normal = fonteRPA(8, false), pequena = fonteRPA(7, false);
    rotulo("QRLabel_RazaoSocial", px(149, 6, 355, 14), cfg.RazaoSocial.trimmed(), negrito);
    rotulo("QRLabel_Endereco", px(149, 22, 355, 14),
           cfg.TipoDeEndereco.trimmed() + QLatin1Char(' ') + cfg.Endereco.trimmed() + QLatin1Char(',') + cfg.Numero.trimmed(), negrito);
    rotulo("QRLabel_Bairro", px(149, 38, 355, 14),
           cfg.Bairro.trimmed() + QLatin1Char('-') + cfg.Cidade.trimmed() + QLatin1Char('/') + cfg.Uf.trimmed(), negrito);
    rotulo("QRLabel_Cep", px(149, 53, 355, 14), QStringLiteral("Cep ") + cfg.Cep.trimmed() + QStringLiteral(" - Fone ") + cfg.Fone.trimmed(), negrito);
    rotulo("QRLabel_Cnpj", px(149, 67, 355, 14),
           QStringLiteral("CNPJ ") + cfg.CnpjFilial.trimmed() + QStringLiteral(" - IE ") + cfg.Inscricao.trimmed(), negrito);
    // Titles, vertical positions and values are parallel arrays, so a new line needs an entry in
    // each of them and a higher loop limit.
    const char *titulos[] = {"Data Emissão", "Página", "Filial", "Recibo nº ", "Impresso em "};
    const int linhas[] = {6, 22, 38, 53, 67};
    const QString valores[] = {dataDeCadastro, QString(), doRegistro(rec, "Filial"), doRegistro(rec, "NumeroDoRecibo"), impresso};
    for (int i = 0; i < 5; ++i) {
        rotulo("QRLabel_Titulo", px(510, linhas[i], 100, 14), QString::fromUtf8(titulos[i]), negrito);
        // The page number is not known while the report is being built, so this line takes a
        // system data item, and its slot in valores stays empty.
        if (i == 1) {
            ReportItem p = ReportItem::systemData(QStringLiteral("QRSysData_Pagina"), px(614, linhas[i], 100, 14), print::SystemData::PageNumber);
            p.font = negrito;
            p.align = Qt::AlignRight | Qt::AlignTop;
            cab.items.append(p);
        } else {
            rotulo("QRLabel_Valor", px(614, linhas[i], 100, 14), valores[i], negrito, Qt::AlignRight | Qt::AlignTop);
        }
    }
    // A rectangle of zero width draws a vertical line and one of zero height a horizontal line.
    cab.items.append(ReportItem::line(px(506, 2, 0, 82)));
    cab.items.append(ReportItem::line(px(0, 85, 718, 0)));
    rotulo("QRLabel_Titulo", px(192, 88, 400, 16), QString::fromUtf8("RPA - RECIBO DE PAGAMENTO DE AUTÔNOMO"), fonteRPA(10, false));
    rotulo("QRLabel_Rotulo", px(2, 107, 140, 12), QStringLiteral("CPF/CNPJ do Titual"), pequena);
    rotulo("QRDBText_Titular", px(149, 107, 125, 12), doRegistro(rec, "Titular"), pequena);
    rotulo("QRDBText_Nome", px(277, 107, 430, 12), doRegistro(rec, "Nome"), pequena);
    rotulo("QRLabel_Rotulo", px(2, 120, 140, 12), QString::fromUtf8("Placa do Veículo"), pequena);
    rotulo("QRDBText_Veiculo", px(149, 120, 125, 12), doRegistro(rec, "Veiculo"), pequena);
    rotulo("QRDBText_Marca", px(277, 120, 230, 12), doRegistro(rec, "DescricaoMarca"), pequena);
    rotulo("QRDBText_Tipo", px(510, 120, 200, 12), doRegistro(rec, "DescricaoTipo"), pequena);
    rotulo("QRLabel_Rotulo", px(2, 134, 140, 12), QStringLiteral("Telefone"), pequena);
    rotulo("QRDBText_Telefone", px(149, 134, 125, 12), doRegistro(rec, "Telefone"), pequena);
    rotulo("QRDBText_Celular", px(277, 134, 230, 12), doRegistro(rec, "Celular"), pequena);
    cab.items.append(ReportItem::line(px(0, 147, 718, 0)));
    // Headings sit in the page header while the values sit in the detail band, so these positions
    // have to be kept in step with the ones used there.
    const struct { const char *texto; double x, w; Qt::Alignment a; } colunas[] = {
        {"DATA LANCTO", 2, 66, Qt::AlignLeft}, {"COD", 70, 32, Qt::AlignLeft}, {"DESCRIÇÃO", 104, 200, Qt::AlignLeft},
        {"DÉBITO", 300, 44, Qt::AlignRight}, {"CRÉDITO", 350, 45, Qt::AlignRight}, {"OBSERVAÇÃO", 406, 310, Qt::AlignLeft}};
    for (const auto &c : colunas)
        rotulo("QRLabel_Coluna", px(c.x, 149, c.w, 11), QString::fromUtf8(c.texto), pequena, c.a | Qt::AlignTop);

    // --- detail: one line per movement entry, zero cells blank and not added
    print::Band &det = r.detail;
    det.heightMm = 13 * kPx;
    det.items.append(ReportItem::dataField(QStringLiteral("QRDBText_Data"), px(2, 0, 66, 12), QStringLiteral("DataDoLancamento"),
                                           QStringLiteral("dd/mm/yyyy"), pequena));
    det.items.append(ReportItem::dataField(QStringLiteral("QRDBText_Codigo"), px(70, 0, 32, 12), QStringLiteral("CodigoDoLancamento"), {}, pequena));
    det.items.append(ReportItem::dataField(QStringLiteral("QRDBText_Descricao"), px(104, 0, 196, 12), QStringLiteral("Descricao"), {}, pequena));
    // Amounts are expressions rather than plain data fields because zero must print as blank.
    // Their right edges, at 345 and 395, are also those of the totals in the summary.
    for (const auto &[nome, campo, x] : {std::tuple{"QRLabel_Debito", "Debito", 300.0}, std::tuple{"QRLabel_Credito", "Credito", 350.0}}) {
        ReportItem v;
        v.kind = ReportItem::Kind::Expression;
        v.name = QLatin1String(nome);
        v.rectMm = px(x, 0, 45, 12);
        v.font = pequena;
        v.align = Qt::AlignRight | Qt::AlignTop;
        const QString c = QLatin1String(campo);
        // The field name is captured by value, since the expression runs long after this loop has
        // ended.
        v.expression = [c](const print::RowSource *s) { return s ? celulaDoValor(s->value(c)) : QString(); };
        det.items.append(v);
    }
    det.items.append(ReportItem::dataField(QStringLiteral("QRDBText_Observacao"), px(406, 0, 310, 12), QStringLiteral("Observacao"), {}, pequena));
    // Decides whether the line prints and does the adding in the same place, so the totals cover
    // exactly the lines let through. Returning false skips both.
    det.beforePrint = [this](print::Band &) {
        // a line without a movement entry (a receipt with none) prints nothing
        if (m_linhas->value(QStringLiteral("CodigoDoLancamento")).isNull())
            return false;
        m_debito += m_linhas->value(QStringLiteral("Debito")).toDouble();
        m_credito += m_linhas->value(QStringLiteral("Credito")).toDouble();
        return true;
    };

    // --- summary: totals, the receipt text, the signature
    const data::ClientDataSet *ent = dados.ClientDataSet_EntradasDoRecibo;
    // Credit less debit, from the entry totals dataset: 1000.00 and 150.00 give 850.00. The
    // m_debito and m_credito totals cannot serve here, as they are filled only during the run and
    // the receipt text is composed now. Without a row the balance is 0.
    const double saldo = ent->isEmpty() ? 0
                                        : ent->fieldByName(QStringLiteral("CreditoTotal"))->asFloat()
                                              - ent->fieldByName(QStringLiteral("DebitoTotal"))->asFloat();
    print::Band &sum = r.summary;
    sum.enabled = true;
    sum.heightMm = 150 * kPx;
    for (const char *nome : {"QRLabel_TotalDebito", "QRLabel_TotalCredito"}) {
        // Character 13 is the first letter after "QRLabel_Total", so 'D' picks the debit column
        // and anything else the credit column. Renaming these labels would break the test as well
        // as the lookup in the summary callback.
        ReportItem t = ReportItem::label(QLatin1String(nome), px(nome[13] == 'D' ? 290 : 340, 2, 55, 12), {}, negrito);
        t.align = Qt::AlignRight | Qt::AlignTop;
        sum.items.append(t);
    }
    ReportItem texto = ReportItem::label(
        QStringLiteral("QRLabel_TextoDoRecibo"), px(2, 20, 714, 44),
        QStringLiteral("EU ") + doRegistro(rec, "Nome") + QStringLiteral(" RECEBI DA ") + cfg.RazaoSocial.trimmed()
            + QStringLiteral(" A QUNATIA DE R$ ") + text::formatFloat(u"0.00", saldo) + QStringLiteral(" (") + shell::ValorPorExtensoSemPreenchimento(saldo)
            + QStringLiteral(") REFERENTE AO ") + doRegistro(ent, "Historico"),
        normal);
    // The sentence with the amount in words can exceed one line, so it wraps inside its 44 pixel
    // height.
    texto.wordWrap = true;
    sum.items.append(texto);
    sum.items.append(ReportItem::label(QStringLiteral("QRLabel_Local"), px(355, 72, 360, 12),
                                       cfg.Cidade.trimmed() + QLatin1Char('/') + cfg.Uf + QLatin1Char(' ') + impresso, normal));
    sum.items.append(ReportItem::label(QStringLiteral("QRLabel_Assinatura"), px(355, 100, 360, 12), QString(60, QLatin1Char('_')), normal));
    sum.items.append(ReportItem::label(QStringLiteral("QRLabel_Assinante"), px(355, 114, 360, 12),
                                       QStringLiteral("CNPJ/CPF ") + doRegistro(rec, "Titular") + QStringLiteral(" ") + doRegistro(rec, "Nome"),
                                       normal));
    // The totals are complete only once the detail lines have been through, so the texts are set
    // just before this band prints. Items are found by name, which must match the names given
    // above.
    sum.beforePrint = [this](print::Band &b) {
        b.item(QStringLiteral("QRLabel_TotalDebito"))->text = text::formatFloat(u"0.00", m_debito);
        b.item(QStringLiteral("QRLabel_TotalCredito"))->text = text::formatFloat(u"0.00", m_credito);
        return true;
    };

    // --- page footer: the bills, two per line
    QList<ConhecimentoDoRPA> bills;
    const data::ClientDataSet *z = dados.ClientDataSet_Zanquesa;
    // Rows are read by index. The active test in the condition makes a closed dataset yield no
    // bills instead of being read.
    for (int i = 0; z->active() && i < z->recordCount(); ++i) {
        const auto v = [&](const char *n) { return z->valueAt(i, z->fieldByName(QLatin1String(n))); };
        // Filled by position in the member order of ConhecimentoDoRPA. A bill counts as
        // redispatched when RazaoRedespacho is not null, and its line then shows the redispatch
        // party in place of the recipient.
        ConhecimentoDoRPA c{v("Conhecimento").toString().trimmed(), v("DestinoRemetente").toString().trimmed(),
                            v("DestinoCidade").toString().trimmed(), v("DestinoUF").toString().trimmed(), !v("RazaoRedespacho").isNull(),
                            v("RazaoRedespacho").toString().trimmed(), v("CidadeRedespacho").toString().trimmed(),
                            v("UFRedespacho").toString().trimmed()};
        bills.append(c);
    }
    const QStringList memo = memorandoDoRPA(bills);
    print::Band &rod = r.pageFooter;
    rod.enabled = true;
    print::FontSpec mono = fonteRPA(6, false);
    // The memo columns are made with blanks, so they line up only in a fixed-width font.
    mono.family = QStringLiteral("Courier New");
    // The band grows with the memo at 2.6 mm a line. Four bills make 5 lines, counting the heading
    // and the rules, hence 6 + 13 = 19 mm; the memo itself starts at 5 mm and ends at 18 mm.
    rod.heightMm = 6 + memo.size() * 2.6;
    rod.items.append(ReportItem::label(QStringLiteral("QRLabel_TituloDoRodape"), QRectF(0, 0, 190, 4),
                                       QString::fromUtf8("RELAÇÃO DE CT-e(s) EMBARCADO(s) REF. ESTE RECIBO"), negrito));
    ReportItem m;
    m.kind = ReportItem::Kind::Memo;
    m.name = QStringLiteral("QRMemo_Conhecimentos");
    m.rectMm = QRectF(0, 5, 190, memo.size() * 2.6);
    m.lines = memo;
    m.font = mono;
    rod.items.append(m);
}

// Defined here because the header only forward-declares Report and RowSource, and unique_ptr needs
// the complete types to delete them.
TForm_ImpRPANovoZanquesa::~TForm_ImpRPANovoZanquesa() = default;

// The meaning of a negative answer depends on the mode: leaving the preview without printing gives
// Visualizado, while a direct print that does not go through gives Cancelado.
ResultadoDaImpressaoRPA TForm_ImpRPANovoZanquesa::imprime(bool previa)
{
    print::Report &r = *QuickRep_Relatorio;
    ResultadoDaImpressaoRPA out;
    if (previa)
        out = r.previewPrinted() ? ResultadoDaImpressaoRPA::Impresso : ResultadoDaImpressaoRPA::Visualizado;
    else
        out = r.print() ? ResultadoDaImpressaoRPA::Impresso : ResultadoDaImpressaoRPA::Cancelado;
    // A copy count chosen during this run must not carry over to the next one on the same object.
    r.setup.copies = 1;
    return out;
}

} // namespace cv::contracts::rpa
