/*
 * Builds the text lines of a fiscal file from the records held by TSintegra, checking the data on
 * the way. A Gerador made for one run walks the record lists block by block, lays each line
 * through a Linha on top of a shared writer, and counts it by type, so the closing totals must
 * come last. A failed check goes through InformarErro, which clears m_SemErros but lets the run go
 * on, so one run reports many errors. GerarArquivo writes to disk only if that flag is still true
 * at the end, while Linhas hands back the lines either way.
 */
#include "tax/sintegra/Sintegra.h"

#include "platform/text/FixedWidth.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/TextFile.h"
#include "platform/ui/MessageSink.h"
#include "shell/Formatacao.h"
#include "tax/sintegra/FuncoesSintegra.h"

#include <QHash>

#include <array>
#include <deque>
#include <vector>
#include <cmath>

namespace cv::tax::sintegra {

namespace {

// The layout is loaded from the Qt resource on the first call and held by the static pointer until
// the program ends, so the reference returned here may be kept by the writers.
const text::FileLayout &layout()
{
    static const std::shared_ptr<const text::FileLayout> l = text::FileLayout::load(QStringLiteral(":/tax/sintegra/sintegra.layout"));
    return *l;
}

// A date the caller never gave is the platform's day zero, in checks and in messages alike.
QDate efetiva(QDate d) { return d.isValid() ? d : QDate(1899, 12, 30); }
QString dataBr(QDate d) { return efetiva(d).toString(QStringLiteral("dd/MM/yyyy")); }
QString seisDigitos(int n) { return shell::InteiroComZeros(n, 6); }
QString nota(int numero) { return QStringLiteral("Nota Fiscal \"%1\"").arg(seisDigitos(numero)); }

// The totals of record 90, in the order its entries are written.
enum Tipo { T50, T51, T53, T54, T55, T60, T61, T70, T71, T74, T75, Tipos };
// Indexed by Tipo, so its order must match the enum. The array size catches a surplus of names but
// not a swap, which would put one record's count under another's number.
constexpr std::array<const char *, Tipos> kTipos = {"50", "51", "53", "54", "55", "60", "61", "70", "71", "74", "75"};

}  // namespace

// One generation: the blocks in their order, the lines each wrote, the checks on the way.
class TSintegra::Gerador {
public:
    explicit Gerador(TSintegra &s) : s(s) {}

    // The order of these calls is the order of the lines in the file. Only registro90 depends on
    // the others, since it reads the counts they leave behind. An exception from any block drops
    // all the lines gathered so far.
    QStringList gera()
    {
        QStringList linhas;
        registro10e11(linhas);
        registro50(linhas);
        registro55(linhas);
        registro60(linhas);
        registro61(linhas);
        registro70(linhas);
        registro71(linhas);
        registro74(linhas);
        registro75(linhas);
        registro90(linhas);
        return linhas;
    }

private:
    // One line of a record: numbers are laid as their digits and checked against the field,
    // so a value that does not fit is reported (naming record, document and field) instead of
    // being cut or lengthening the line.
    // A record's writer, and the widths of its number fields by the call site's name, so a
    // line's numbers are checked without looking their names up again.
    struct Escritor {
        const char *registro;
        std::unique_ptr<text::RecordWriter> w;
        std::vector<std::pair<const QChar *, int>> larguras;
        // The cache compares the address of the name, not its letters, so the name must be a
        // string literal that lives as long as the program. A temporary's address could be reused
        // and bring back another field's width. The same name at two addresses merely makes two
        // entries. The cache is kept per record because one literal, such as Numero, may serve
        // several records with different widths.
        int largura(QStringView campo)
        {
            for (const auto &[nome, n] : larguras)
                if (nome == campo.data())
                    return n;
            // Reached only on the first use of an address: the layout is asked for the field's
            // index by name, then for its width.
            const int n = w->record().fields()[size_t(w->record().field(campo))].width();
            larguras.emplace_back(campo.data(), n);
            return n;
        }
    };

    // One line of a record: numbers are laid as their digits and checked against the field,
    // so a value that does not fit is reported (naming record, document and field) instead of
    // being cut or lengthening the line.
    class Linha {
    public:
        // The document label is kept as a view, not copied. A temporary string is enough when the
        // whole chain through em is one expression, since it lives to the end of that expression.
        // A named Linha needs a label that outlives it, as nf does in registro50.
        Linha(Gerador &g, const char *registro, QStringView documento) : g(g), e(g.escritor(registro)), documento(documento)
        {
            // The writer still holds the values of the previous line of this record. Without this,
            // a field left unset now would repeat the old one.
            e.w->clear();
        }
        Linha &texto(QStringView campo, const QString &v) { e.w->set(campo, v); return *this; }
        Linha &data(QStringView campo, QDate d) { e.w->setDate(campo, d); return *this; }
        // The size compared is that of the printed number, so a minus sign takes a position as
        // well. In a field six wide, 123456 fits, while 1234567 and -123456 have seven characters
        // and are reported. The field is then left empty and the line still goes out, which keeps
        // the later checks running.
        Linha &numero(QStringView campo, qint64 v)
        {
            const QString t = QString::number(v);
            const int largura = e.largura(campo);
            if (t.size() > largura) {
                g.s.InformarErro(QStringLiteral("Registro %1: %2 - %3 \"%4\" não cabe em %5 posições")
                                     .arg(QLatin1String(e.registro).left(2), documento.toString(), campo.toString(), t)
                                     .arg(largura));
                e.w->set(campo, QString());
            } else {
                e.w->set(campo, t);
            }
            return *this;
        }
        // The amount reaches numero as an integer, so the line carries no decimal separator and
        // the width check counts only the digits and a possible sign.
        Linha &centavos(QStringView campo, Currency v) { return numero(campo, v.truncated(2)); }
        Linha &taxa(QStringView campo, Currency v) { return numero(campo, v.truncated(2)); }
        Linha &milesimos(QStringView campo, Currency v) { return numero(campo, v.truncated(3)); }
        // The rounding to six places removes only the noise of binary fractions. Real digits past
        // the third decimal are still cut: 1.2349 becomes 1234.9 and is written as 1234.
        // Quantities held as Currency take the other overload.
        Linha &milesimos(QStringView campo, double v)
        {
            // On its decimal digits, so 4.35 (held as 4.34999...) gives 4350.
            return numero(campo, qint64(std::trunc(text::roundHalfEven(v * 1000.0, 6))));
        }
        // Ends the line: this is the only place that appends to the output and the only one that
        // counts, so the totals cannot drift from what was written. Pass Tipos for a line that
        // must not have an entry in record 90.
        void em(QStringList &linhas, Tipo tipo)
        {
            linhas << e.w->write(documento);
            ++g.contagem[tipo];
        }

    private:
        Gerador &g;
        Escritor &e;
        QStringView documento;
    };

    // One writer is built per layout name, on first use, and reused for the rest of the run. The
    // address is compared first as a shortcut; the text comparison covers equal literals stored at
    // different addresses. The name is kept as a bare pointer, so it has to be a literal.
    Escritor &escritor(const char *registro)
    {
        for (Escritor &e : m_escritores)
            if (e.registro == registro || qstrcmp(e.registro, registro) == 0)
                return e;
        m_escritores.push_back(Escritor{registro, std::make_unique<text::RecordWriter>(layout(), QString::fromLatin1(registro)), {}});
        return m_escritores.back();
    }

    void erro(const QString &m) { s.InformarErro(m); }
    // Both ends belong to the period: with 01/03 to 31/03, a document of 31/03 is inside and one
    // of 01/04 is outside. With no end date set, any date after day zero counts as outside, so
    // each document checked here is reported as well.
    bool foraDoPeriodo(QDate d) const { return efetiva(d) < efetiva(s.DataInicial()) || efetiva(d) > efetiva(s.DataFinal()); }
    QString periodo() const { return dataBr(s.DataInicial()); }

    // All checks come first and none of them returns early, so both lines are written even when
    // data is missing. An unset start date gives three messages here: the missing date itself,
    // then the year 1899, then a day that is the 30th rather than the 1st.
    void registro10e11(QStringList &linhas)
    {
        const TSintegraEmpresa &e = s.Empresa();
        if (!s.DataInicial().isValid())
            erro(QStringLiteral("Geração: Informe a Data Inicial do arquivo"));
        if (!s.DataFinal().isValid())
            erro(QStringLiteral("Geração: Informe a Data final do arquivo"));
        if (efetiva(s.DataInicial()).year() < 1993)
            erro(QStringLiteral("Geração: O ano da data inicial do arquivo deve ser superior a 1993"));
        // The raw date is tested here, not the one from efetiva, because a missing end date has
        // already been reported above.
        if (s.DataFinal().isValid() && s.DataFinal() > s.DataAtual())
            erro(QStringLiteral("Registro 10: Data final não pode ser maior que a Data atual"));
        if (efetiva(s.DataInicial()).day() != 1)
            erro(QStringLiteral("Registro 10: Data inicial deve corresponder ao primeiro dia do mês informado!"));
        if (e.RazaoSocial().trimmed().isEmpty())
            erro(QStringLiteral("Registro 10: Não informado: Razão Social"));
        if (e.Municipio().trimmed().isEmpty())
            erro(QStringLiteral("Registro 10: Não informado: Municipio"));
        if (e.UF().trimmed().isEmpty())
            erro(QStringLiteral("Registro 10: Não informado: Estado (UF)"));
        if (e.CNPJ().trimmed().isEmpty())
            erro(QStringLiteral("Registro 10: Não informado: CNPJ/CPF"));
        if (e.InscEstadual().trimmed().isEmpty())
            erro(QStringLiteral("Registro 10: Não informado: Inscrição Estadual"));
        // The state registration is checked by the rules of a state, so it is tried only once the
        // UF is known to be valid. Otherwise the UF alone is reported at this point.
        if (EstadoValido(e.UF())) {
            if (!InscEstadualValida(e.InscEstadual(), e.UF()))
                erro(QStringLiteral("Registro 10: Inscrição Estadual informada inválida"));
        } else {
            erro(QStringLiteral("Registro 10: UF \"%1\" digitado inválido").arg(e.UF()));
        }
        if (e.Fone().isEmpty())
            erro(QStringLiteral("Registro 11: Não informado: Telefone para contado"));
        // The CEP is optional: an empty one passes, and one that is given is checked against the
        // UF.
        if (!e.CEP().isEmpty() && !CEPValido(e.CEP(), e.UF()))
            erro(QStringLiteral("Registro 11: CEP Informado não é válido"));

        const QString informante = QStringLiteral("Informante");
        Linha(*this, "10", informante)
            .texto(u"CNPJ", e.CNPJ())
            .texto(u"InscEstadual", e.InscEstadual())
            .texto(u"RazaoSocial", e.RazaoSocial())
            .texto(u"Municipio", e.Municipio())
            .texto(u"UF", e.UF())
            .texto(u"Fax", e.Fax())
            .data(u"DataInicial", s.DataInicial())
            .data(u"DataFinal", s.DataFinal())
            .texto(u"Natureza", CodigoNatureza(s.NaturezaOperacao()))
            .texto(u"Finalidade", CodigoFinalidade(s.Finalidade()))
            .em(linhas, Tipos);
        // The fixed text is used only when both number and complement are missing. A number of
        // zero with a complement such as FUNDOS keeps that complement.
        const bool semNumero = e.Complemento().trimmed().isEmpty() && e.Numero() == 0;
        Linha(*this, "11", informante)
            .texto(u"Endereco", e.Endereco())
            .numero(u"Numero", e.Numero())
            .texto(u"Complemento", semNumero ? QStringLiteral("SEM NUMERO") : e.Complemento())
            .texto(u"Bairro", e.Bairro())
            .texto(u"CEP", e.CEP())
            .texto(u"Responsavel", e.Responsavel())
            .texto(u"Fone", e.Fone())
            .em(linhas, Tipos);
    }

    void registro50(QStringList &linhas)
    {
        QStringList l50, l51, l53, l54;
        const QString &ufInformante = s.Empresa().UF();
        for (int i = 0; i < s.Registro50().Count(); ++i) {
            const TSintegraReg50_unico &r = s.Registro50().Items(i);
            const QString nf = nota(r.Numero());
            const QString ie = r.InscEstadual().trimmed().isEmpty() ? QStringLiteral("ISENTO") : r.InscEstadual();
            if (foraDoPeriodo(r.Data()))
                erro(QStringLiteral("Registro 50: %1 - Data \"%2\" informada fora do período \"%3\" até \"%4\"")
                         .arg(nf, dataBr(r.Data()), dataBr(s.DataInicial()), dataBr(s.DataFinal())));
            if (!QList<int>{1, 4, 6, 21, 22}.contains(r.Modelo()))
                erro(QStringLiteral("Registro 50: %1 - Modelo \"%2\" Inválido para registro 50").arg(nf).arg(r.Modelo()));
            if (!EstadoValido(r.UF()))
                erro(QStringLiteral("Registro 50: %1 - UF informado inválido").arg(nf));
            if (!SerieValida(r.Serie()))
                erro(QStringLiteral("Registro 50: %1 - Série \"%2\" Inválida").arg(nf, r.Serie()));
            if (r.Aliquotas().Count() == 0)
                erro(QStringLiteral("Registro 50: %1 - Alíquotas não informadas").arg(nf));

            // Sets the fields shared by the records of one invoice and returns the line for
            // chaining. It takes a reference, so callers must first name their Linha, as a
            // temporary would not bind to it. Record 51 passes false because its line is written
            // without the model.
            auto cabeca = [&](Linha &l, bool comModelo) -> Linha & {
                l.texto(u"CNPJ", r.CNPJ());
                if (comModelo)
                    l.numero(u"Modelo", r.Modelo());
                return l.texto(u"Serie", r.Serie()).numero(u"Numero", r.Numero());
            };
            for (int a = 0; a < r.Aliquotas().Count(); ++a) {
                const TSintegraReg50Aliquota_unico &al = r.Aliquotas().Items(a);
                const QString cfop = al.CFOP();
                // Reported only when both are missing: a zero rate with a CFOP passes this test,
                // as exempt operations have no rate to give.
                if (al.Aliquota().isZero() && cfop.isEmpty())
                    erro(QStringLiteral("Registro 50: %1 - Alíquotas/CFOP's são campos obrigatórios!").arg(nf));
                if (!CFOPValido(cfop))
                    erro(QStringLiteral("Registro 50: %1 - CFOP \"%2\" inválido").arg(nf, cfop));
                if (al.ValorTotal() <= Currency())
                    erro(QStringLiteral("Registro 50: %1 - Valor Total para o CFOP/Aliquota é obrigatório!").arg(nf));
                // An empty CFOP gives a null character instead of an index past the end. It
                // matches none of the digits below and lands in the last branch, so it is also
                // reported unless the UF is EX.
                const QChar c = cfop.isEmpty() ? QChar() : cfop[0];
                // The first digit must agree with where the other party is. With an informant in
                // SP, CFOP 5102 needs UF SP and 6102 needs another UF. Whatever begins with none
                // of 1, 2, 5 or 6 falls to the last branch and needs EX.
                if (c == u'1' || c == u'5') {
                    if (r.UF() != ufInformante)
                        erro(QStringLiteral("Registro 50: %1 - Para CFOP's começados em \"1\" ou \"5\" a UF deve ser igual ao do Informante!").arg(nf));
                } else if (c == u'2' || c == u'6') {
                    if (r.UF() == ufInformante)
                        erro(QStringLiteral("Registro 50: %1 - Para CFOP's começados em \"2\" ou \"6\" a UF deve ser diferente da do Informante!").arg(nf));
                } else if (r.UF() != u"EX") {
                    erro(QStringLiteral("Registro 50: %1 - Para CFOP's começados em \"3\" ou \"7\" a UF deve ser \"EX\"!").arg(nf));
                }
                Linha l(*this, "50", nf);
                cabeca(l, true)
                    .texto(u"InscEstadual", ie)
                    .data(u"Data", r.Data())
                    .texto(u"UF", r.UF())
                    .texto(u"CFOP", cfop)
                    .texto(u"TipoEmitente", CodigoEmitente(r.TipoEmitente()))
                    .centavos(u"ValorTotal", al.ValorTotal())
                    .centavos(u"BaseICMS", al.BaseICMS())
                    .centavos(u"ValorICMS", al.ValorICMS())
                    .centavos(u"IsentasNTribut", al.IsentasNTribut())
                    .centavos(u"Outras", al.Outras())
                    .taxa(u"Aliquota", al.Aliquota())
                    .texto(u"Situacao", CodigoSituacao(r.Situacao()))
                    .em(l50, T50);
                if (a > 0)
                    continue;
                // Once per invoice: the invoice's IPI, substitution and expenses are its own, not
                // its rates'.
                for (int k = 0; k < r.Registro51().Count(); ++k) {
                    const TSintegraReg51_unico &x = r.Registro51().Items(k);
                    if (!CFOPValido(x.CFOP()))
                        erro(QStringLiteral("Registro 51: %1 - CFOP \"%2\" inválido").arg(nf, x.CFOP()));
                    Linha l(*this, "51", nf);
                    cabeca(l, false)
                        .texto(u"InscEstadual", ie)
                        .data(u"Data", r.Data())
                        .texto(u"UF", r.UF())
                        .texto(u"CFOP", x.CFOP())
                        .centavos(u"Valor", x.Valor())
                        .centavos(u"ValorIPI", x.ValorIPI())
                        .centavos(u"IsentaNTrib", x.IsentaNTrib())
                        .centavos(u"Outras", x.Outras())
                        .texto(u"Situacao", CodigoSituacao(r.Situacao()))
                        .em(l51, T51);
                }
                for (int k = 0; k < r.Registro53().Count(); ++k) {
                    const TSintegraReg53_unico &x = r.Registro53().Items(k);
                    if (!CFOPValido(x.CFOP()))
                        erro(QStringLiteral("Registro 53: %1 - CFOP \"%2\" inválido").arg(nf, x.CFOP()));
                    Linha l(*this, "53", nf);
                    cabeca(l, true)
                        .texto(u"InscEstadual", ie)
                        .data(u"Data", r.Data())
                        .texto(u"UF", r.UF())
                        .texto(u"CFOP", x.CFOP())
                        .texto(u"TipoEmitente", CodigoEmitente(r.TipoEmitente()))
                        .centavos(u"BaseCalcICMSST", x.BaseCalcICMSST())
                        .centavos(u"ICMSRetido", x.ICMSRetido())
                        .centavos(u"DespAcessoria", x.DespAcessoria())
                        .texto(u"Situacao", CodigoSituacao(r.Situacao()))
                        .em(l53, T53);
                }
                // An expense has no CFOP of its own. It takes that of the invoice's first item or,
                // when there are no items, that of the first rate, the only one for which this
                // code is reached.
                const QString cfopDespesa = r.Registro54().Count() > 0 ? r.Registro54().Items(0).CFOP() : cfop;
                // Each expense has a fixed item code in place of a product's item number, and a
                // zero amount gives no line. The lines use a layout of their own but count as
                // record 54: freight and insurance plus two products add four to T54, with the
                // expenses ahead of the products.
                const std::pair<const char *, Currency> despesas[] = {
                    {"991", r.Frete()}, {"992", r.Seguro()}, {"999", r.DespAcessoria()}};
                for (const auto &[item, valor] : despesas) {
                    if (valor.isZero())
                        continue;
                    Linha l(*this, "54-despesa", nf);
                    cabeca(l, true)
                        .texto(u"CFOP", cfopDespesa)
                        .texto(u"Item", QLatin1String(item))
                        .centavos(u"Valor", valor)
                        .em(l54, T54);
                }
            }
            // Outside the rate loop on purpose of the counts: items belong to the invoice, so
            // several rates must not repeat them and a lack of rates does not drop them.
            for (int k = 0; k < r.Registro54().Count(); ++k) {
                const TSintegraReg54_unico &x = r.Registro54().Items(k);
                if (!CFOPValido(x.CFOP()))
                    erro(QStringLiteral("Registro 54: %1 - CFOP \"%2\" inválido").arg(nf, x.CFOP()));
                if (!CSTValido(x.CST()))
                    erro(QStringLiteral("Registro 54: %1 - CST \"%2\" inválido").arg(nf, x.CST()));
                // Half of a two-way rule: a product used here must be listed in record 75, and
                // registro75 in turn reports a listed product that nothing uses.
                if (!s.ProdutoNoRegistro75(x.CodProduto()))
                    erro(QStringLiteral("Registro 54: %1 - Produto \"%2\" não assinalado no registro 75!").arg(nf, x.CodProduto()));
                Linha l(*this, "54", nf);
                cabeca(l, true)
                    .texto(u"CFOP", x.CFOP())
                    .texto(u"CST", x.CST())
                    .numero(u"NumItem", x.NumItem())
                    .texto(u"CodProduto", x.CodProduto())
                    .milesimos(u"Quantidade", x.Quantidade())
                    .centavos(u"ValorProduto", x.ValorProduto())
                    .centavos(u"Desconto", x.Desconto())
                    .centavos(u"BaseICMS", x.BaseICMS())
                    .centavos(u"BaseICMSST", x.BaseICMSST())
                    .centavos(u"IPI", x.IPI())
                    .taxa(u"Aliquota", x.Aliquota())
                    .em(l54, T54);
            }
        }
        // The blocks are joined only after the last invoice, in the order they take in the file.
        linhas << l50 << l51 << l53 << l54;
    }

    // Both payment and due date must fall within the period, and each is reported separately. The
    // CNPJ and state registration written are the informant's, not taken from the payment slip.
    void registro55(QStringList &linhas)
    {
        for (int i = 0; i < s.Registro55().Count(); ++i) {
            const TSintegraReg55_unico &r = s.Registro55().Items(i);
            const QString guia = QStringLiteral("Guia Numero \"%1\"").arg(r.NumeroGNRE());
            if (!EstadoValido(r.UFContribuinte()))
                erro(QStringLiteral("Registro 55: %1 - UF \"%2\" do Contribuinte inválida").arg(guia, r.UFContribuinte()));
            if (!EstadoValido(r.UFFavorecido()))
                erro(QStringLiteral("Registro 55: %1 - UF \"%2\" do Favorecido inválida").arg(guia, r.UFFavorecido()));
            if (foraDoPeriodo(r.DataPagamento()))
                erro(QStringLiteral("Registro 55: %1 - Data do Pagamento \"%2\" fora do período do arquivo \"%3\" ate \"%4\"!")
                         .arg(guia, dataBr(r.DataPagamento()), dataBr(s.DataInicial()), dataBr(s.DataFinal())));
            if (foraDoPeriodo(r.Vencimento()))
                erro(QStringLiteral("Registro 55: %1 - Data do Vencimento \"%2\" fora do período do arquivo \"%3\" ate \"%4\"!")
                         .arg(guia, dataBr(r.Vencimento()), dataBr(s.DataInicial()), dataBr(s.DataFinal())));
            Linha(*this, "55", guia)
                .texto(u"CNPJ", s.Empresa().CNPJ())
                .texto(u"InscEstadual", s.Empresa().InscEstadual())
                .data(u"DataPagamento", r.DataPagamento())
                .texto(u"UFContribuinte", r.UFContribuinte())
                .texto(u"UFFavorecido", r.UFFavorecido())
                .numero(u"Banco", r.Banco())
                .numero(u"Agencia", r.Agencia())
                .texto(u"NumeroGNRE", r.NumeroGNRE())
                .centavos(u"Valor", r.Valor())
                .data(u"Vencimento", r.Vencimento())
                .numero(u"MesRef", r.MesRef())
                .numero(u"AnoRef", r.AnoRef())
                .texto(u"NumConvenio", r.NumConvenio())
                .em(linhas, T55);
        }
    }

    // The month of a 60R or 61R as the date of its first day; a month that makes no date stops
    // the generation as the platform's conversion does.
    QDate mes(int m, int a) const
    {
        const QDate d(a, m, 1);
        if (!d.isValid() || a <= 0)
            throw shell::ErroDeConversao(QStringLiteral("'01/%1/%2' is not a valid date").arg(m).arg(a).toStdString());
        return d;
    }
    // The month stands for its first day, which fits because record 10 demands a period that
    // starts on the 1st. For 01/03 to 31/03, month 3 becomes 01/03 and passes, while month 4
    // becomes 01/04 and is reported. An impossible month never gets to the comparison, as mes
    // throws first.
    void confereMes(const char *registro, int m, int a)
    {
        const QDate d = mes(m, a);
        if (foraDoPeriodo(d))
            erro(QStringLiteral("Registro %1: Mês/Ano \"%2\" fora do período informado \"%3 à %4\"!")
                     .arg(QLatin1String(registro), d.toString(QStringLiteral("MM/yyyy")), dataBr(s.DataInicial()), dataBr(s.DataFinal())));
    }
    // Callers ask this once for a list that has entries, before walking it. It gives one general
    // message when record 75 is empty; the products of that list are then still reported one by
    // one.
    void semRegistro75()
    {
        if (s.Registro75().Count() == 0)
            erro(QStringLiteral("Registro 75: Nenhum registro 75 foi assinalado!"));
    }

    // Each 60M is followed at once by its own 60A, 60D and 60I lines, which repeat its date and
    // equipment serial number to stay tied to it. The monthly 60R lines come after the last
    // machine. All of them count under T60: one 60M with three 60A and two 60D adds six.
    void registro60(QStringList &linhas)
    {
        for (int i = 0; i < s.Registro60().Count(); ++i) {
            const TSintegraReg60M_unico &m = s.Registro60().Items(i);
            const QString equipamento = QStringLiteral("Equipamento \"%1\"").arg(m.NumSerieEquip());
            // The sums must equal the gross sale exactly, with no tolerance. The 60A total is
            // compared even when the list is empty, whereas the 60D total counts only if there are
            // 60D entries, as that detail is optional.
            if (m.Registro60A().TotalAcumulado() != m.VendaBruta())
                erro(QStringLiteral("Registro 60A: Valor acumulado difere da somas das aliquotas informadas!"));
            if (m.Registro60D().Count() > 0 && m.Registro60D().TotalAcumulado() != m.VendaBruta())
                erro(QStringLiteral("Registro60D: Valor acumulado difere da somas dos resumos informados!"));
            Linha(*this, "60M", equipamento)
                .data(u"DataEmissao", m.DataEmissao())
                .texto(u"NumSerieEquip", m.NumSerieEquip())
                .numero(u"NumSequencial", m.NumSequencial())
                .texto(u"ModDocFiscal", CodigoModeloECF(m.ModDocFiscal()))
                .numero(u"COOInicial", m.COOInicial())
                .numero(u"COOFinal", m.COOFinal())
                .numero(u"ContReducaoZ", m.ContReducaoZ())
                .numero(u"ContReinicioOper", m.ContReinicioOper())
                .centavos(u"VendaBruta", m.VendaBruta())
                .centavos(u"GTFinal", m.GTFinal())
                .em(linhas, T60);
            for (int k = 0; k < m.Registro60A().Count(); ++k) {
                const TSintegraReg60A_unico &a = m.Registro60A().Items(k);
                Linha(*this, "60A", equipamento)
                    .data(u"DataEmissao", m.DataEmissao())
                    .texto(u"NumSerieEquip", m.NumSerieEquip())
                    .texto(u"SitTributaria", a.SitTributaria())
                    .centavos(u"ValorAcumulado", a.ValorAcumulado())
                    .em(linhas, T60);
            }
            if (m.Registro60D().Count() > 0)
                semRegistro75();
            for (int k = 0; k < m.Registro60D().Count(); ++k) {
                const TSintegraReg60D_unico &d = m.Registro60D().Items(k);
                // The tax situation is a text that may hold a rate. When it converts to something
                // other than zero the item is taxed and needs a calculation base; a text that
                // converts to zero skips the test.
                if (TextoParaValor(d.SitTributaria(), 2) != 0 && d.BaseCalcICMS().isZero())
                    erro(QStringLiteral("Registro60D: Base de calculo do ICMS deve possuir um valor quando a aliquota for tributada!"));
                if (!s.ProdutoNoRegistro75(d.CodProduto()))
                    erro(QStringLiteral("Registro 60D: Produto \"%1\" não assinalado no registro 75!").arg(d.CodProduto()));
                Linha(*this, "60D", equipamento)
                    .data(u"DataEmissao", m.DataEmissao())
                    .texto(u"NumSerieEquip", m.NumSerieEquip())
                    .texto(u"CodProduto", d.CodProduto())
                    .milesimos(u"QuantAcumulada", d.QuantAcumulada())
                    .centavos(u"ValorAcumulado", d.ValorAcumulado())
                    .centavos(u"BaseCalcICMS", d.BaseCalcICMS())
                    .texto(u"SitTributaria", d.SitTributaria())
                    .centavos(u"ValorICMS", d.ValorICMS())
                    .em(linhas, T60);
            }
            if (m.Registro60I().Count() > 0)
                semRegistro75();
            for (int k = 0; k < m.Registro60I().Count(); ++k) {
                const TSintegraReg60I_unico &it = m.Registro60I().Items(k);
                if (!s.ProdutoNoRegistro75(it.CodProduto()))
                    erro(QStringLiteral("Registro 60I: Produto \"%1\" não assinalado no registro 75!").arg(it.CodProduto()));
                Linha(*this, "60I", equipamento)
                    .data(u"DataEmissao", m.DataEmissao())
                    .texto(u"NumSerieEquip", m.NumSerieEquip())
                    .texto(u"ModDocFiscal", CodigoModeloECF(m.ModDocFiscal()))
                    .numero(u"COOCupom", it.COOCupom())
                    .numero(u"NumItem", it.NumItem())
                    .texto(u"CodProduto", it.CodProduto())
                    .milesimos(u"Quantidade", it.Quantidade())
                    .milesimos(u"ValorUnitario", it.ValorUnitario())
                    .centavos(u"BaseICMS", it.BaseICMS())
                    .texto(u"SitTributaria", it.SitTributaria())
                    .centavos(u"ValorICMS", it.ValorICMS())
                    .em(linhas, T60);
            }
        }
        if (s.Registro60R().Count() > 0)
            semRegistro75();
        for (int i = 0; i < s.Registro60R().Count(); ++i) {
            const TSintegraReg60R_unico &r = s.Registro60R().Items(i);
            // This may throw and end the whole run, so it stands before the line is begun.
            confereMes("60R", r.Mes(), r.ANo());
            if (!s.ProdutoNoRegistro75(r.CodProduto()))
                erro(QStringLiteral("Registro 60R: Produto \"%1\" não assinalado no registro 75!").arg(r.CodProduto()));
            Linha(*this, "60R", QStringLiteral("Produto \"%1\"").arg(r.CodProduto()))
                .numero(u"Mes", r.Mes())
                .numero(u"Ano", r.ANo())
                .texto(u"CodProduto", r.CodProduto())
                .milesimos(u"Quantidade", r.Quantidade())
                .centavos(u"ValorAcumProduto", r.ValorAcumProduto())
                .centavos(u"ValorAcumICMS", r.ValorAcumICMS())
                .texto(u"SitTributaria", r.SitTributaria())
                .em(linhas, T60);
        }
    }

    void registro61(QStringList &linhas)
    {
        for (int i = 0; i < s.Registro61().Count(); ++i) {
            const TSintegraReg61_unico &r = s.Registro61().Items(i);
            Linha(*this, "61", QStringLiteral("Documento \"%1\"").arg(seisDigitos(r.NumInicial())))
                .data(u"DataEmissao", r.DataEmissao())
                .numero(u"ModeloDoc", r.ModeloDoc())
                .texto(u"Serie", r.Serie())
                .texto(u"SubSerie", r.SubSerie())
                .numero(u"NumInicial", r.NumInicial())
                .numero(u"NumFinal", r.NumFinal())
                .centavos(u"ValorTotal", r.ValorTotal())
                .centavos(u"BaseICMS", r.BaseICMS())
                .centavos(u"ValorICMS", r.ValorICMS())
                .centavos(u"IsentasNTrib", r.IsentasNTrib())
                .centavos(u"Outras", r.Outras())
                .taxa(u"Aliquota", r.Aliquota())
                .em(linhas, T61);
        }
        for (int i = 0; i < s.Registro61R().Count(); ++i) {
            const TSintegraReg61R_unico &r = s.Registro61R().Items(i);
            confereMes("61R", r.Mes(), r.Ano());
            if (!s.ProdutoNoRegistro75(r.CodProduto()))
                erro(QStringLiteral("Registro 61R: Produto \"%1\" não assinalado no registro 75!").arg(r.CodProduto()));
            Linha(*this, "61R", QStringLiteral("Produto \"%1\"").arg(r.CodProduto()))
                .numero(u"Mes", r.Mes())
                .numero(u"Ano", r.Ano())
                .texto(u"CodProduto", r.CodProduto())
                .milesimos(u"Quantidade", r.Quantidade())
                .centavos(u"ValorBrutoProduto", r.ValorBrutoProduto())
                .centavos(u"BaseCalcICMS", r.BaseCalcICMS())
                .taxa(u"Aliquota", r.Aliquota())
                .em(linhas, T61);
        }
    }

    // Shared by records 70 and 71 so that a message about either one names the freight document in
    // the same way.
    static QString conhecimento(const TSintegraReg70_unico &r) { return QStringLiteral("Conhecimento \"%1\"").arg(seisDigitos(r.Numero())); }

    void registro70(QStringList &linhas)
    {
        for (int i = 0; i < s.Registro70().Count(); ++i) {
            const TSintegraReg70_unico &r = s.Registro70().Items(i);
            Linha(*this, "70", conhecimento(r))
                .texto(u"CNPJEmitente", r.CNPJEmitente())
                .texto(u"InscEstEmitente", r.InscEstEmitente())
                .data(u"DataEmissao", r.DataEmissao())
                .texto(u"UF", r.UF())
                .numero(u"Modelo", r.Modelo())
                .texto(u"Serie", r.Serie())
                .texto(u"SubSerie", r.SubSerie())
                .numero(u"Numero", r.Numero())
                .texto(u"CFOP", r.CFOP())
                .centavos(u"ValorTotal", r.ValorTotal())
                .centavos(u"BaseCalcICMS", r.BaseCalcICMS())
                .centavos(u"ValorICMS", r.ValorICMS())
                .centavos(u"IsentaNTributada", r.IsentaNTributada())
                .centavos(u"Outras", r.Outras())
                .texto(u"ModFrete", CodigoModalidadeFrete(r.ModFrete()))
                .texto(u"Situacao", CodigoSituacao(r.Situacao()))
                .em(linhas, T70);
        }
    }

    void registro71(QStringList &linhas)
    {
        for (int i = 0; i < s.Registro70().Count(); ++i) {
            const TSintegraReg70_unico &r = s.Registro70().Items(i);
            const QString doc = conhecimento(r);
            for (int k = 0; k < r.Registro71().Count(); ++k) {
                const TSintegraReg71_unico &n = r.Registro71().Items(k);
                Linha(*this, "71", doc)
                    .texto(u"CNPJTomador", n.CNPJTomador())
                    .texto(u"InscEstTomador", n.InscEstTomador())
                    .data(u"DataEmissao", r.DataEmissao())
                    .texto(u"UFTomador", n.UFTomador())
                    .numero(u"Modelo", r.Modelo())
                    .texto(u"Serie", r.Serie())
                    .texto(u"SubSerie", r.SubSerie())
                    .numero(u"Numero", r.Numero())
                    .texto(u"UFRemetDest", n.UFRemetDest())
                    .texto(u"CNPJRemetDest", n.CNPJRemetDest())
                    .texto(u"InscEstRemetDest", n.InscEstRemetDest())
                    .data(u"NFDataEmissao", n.NFDataEmissao())
                    .numero(u"NFModelo", n.NFModelo())
                    .texto(u"NFSerie", n.NFSerie())
                    .numero(u"NFNumero", n.NFNumero())
                    .centavos(u"NFValorTotal", n.NFValorTotal())
                    .em(linhas, T71);
            }
        }
    }

    void registro74(QStringList &linhas)
    {
        for (int i = 0; i < s.Registro74().Count(); ++i) {
            const TSintegraReg74_unico &r = s.Registro74().Items(i);
            const QString &cod = r.CodProduto();
            if (!r.DataInventario().isValid())
                erro(QStringLiteral("Registro 74: Informe da data do inventário!"));
            if (cod.trimmed().isEmpty())
                erro(QStringLiteral("Registro 74: informe o Código do produto!"));
            if (!s.ProdutoNoRegistro75(cod))
                erro(QStringLiteral("Registro 74: Produto \"%1\" não assinalado no registro 75!").arg(cod));
            if (r.Quantidade() == 0)
                erro(QStringLiteral("Registro 74: informe a quantidade do produto \"%1\"!").arg(cod));
            if (r.ValorTotal().isZero())
                erro(QStringLiteral("Registro 74: informe o Valor Total do produto \"%1\"!").arg(cod));
            if (r.UF().trimmed().isEmpty())
                erro(QStringLiteral("Registro 74: Informe a UF para o produto \"%1\"!").arg(cod));
            // For tpo1 the registration is dropped, so one left filled in is neither checked nor
            // written. For the other kinds of possession a blank one is accepted, and a filled one
            // must be valid for the UF of this entry.
            const QString ie = r.TipoPosse() == TTipoPosse::tpo1 ? QString() : r.InscEstadual();
            if (!ie.trimmed().isEmpty() && !InscEstadualValida(ie, r.UF()))
                erro(QStringLiteral("Registro 74: Inscrição Estadual \"%1\" digitada para o produto \"%2\" incorreta!").arg(ie, cod));
            Linha(*this, "74", QStringLiteral("Produto \"%1\"").arg(cod))
                .data(u"DataInventario", r.DataInventario())
                .texto(u"CodProduto", cod)
                .milesimos(u"Quantidade", r.Quantidade())
                .centavos(u"ValorTotal", r.ValorTotal())
                .texto(u"TipoPosse", CodigoTipoPosse(r.TipoPosse()))
                .texto(u"CNPJ", r.CNPJ())
                .texto(u"InscEstadual", ie)
                .texto(u"UF", r.UF())
                .em(linhas, T74);
        }
    }

    void registro75(QStringList &linhas)
    {
        for (int i = 0; i < s.Registro75().Count(); ++i) {
            const TSintegraReg75_unico &r = s.Registro75().Items(i);
            const QString &cod = r.CodProduto();
            if (cod.isEmpty())
                erro(QStringLiteral("Registro 75: Informe o Código do produto!"));
            if (r.DescricaoProd().isEmpty())
                erro(QStringLiteral("Registro 75: Informe a Descrição do Produto \"%1\"!").arg(cod));
            if (!r.ValidadeInicial().isValid())
                erro(QStringLiteral("Registro 75: Informe a Validade inicial do produto \"%1\"!").arg(cod));
            if (!r.ValidadeFinal().isValid())
                erro(QStringLiteral("Registro 75: Informe a Validade final do produto \"%1\"!").arg(cod));
            if (r.Unidade().isEmpty())
                erro(QStringLiteral("Registro 75: Informe a Unidade do produto \"%1\"!").arg(cod));
            // The other half of the two-way rule: a product listed here but used by no record is
            // reported too. Its line is still written, like that of any entry failing a check
            // above.
            if (!s.ProdutoReferenciado(cod))
                erro(QStringLiteral("Registro 75: Produto \"%1\" não possui correspondente nos registros 54, 60D, 60I, 60R, 61R, 74 e 77!").arg(cod));
            Linha(*this, "75", QStringLiteral("Produto \"%1\"").arg(cod))
                .data(u"ValidadeInicial", r.ValidadeInicial())
                .data(u"ValidadeFinal", r.ValidadeFinal())
                .texto(u"CodProduto", cod)
                .texto(u"CodNCM", r.CodNCM())
                .texto(u"DescricaoProd", r.DescricaoProd())
                .texto(u"Unidade", r.Unidade())
                .taxa(u"AliquotaIPI", r.AliquotaIPI())
                .taxa(u"AliquotaICMS", r.AliquotaICMS())
                .taxa(u"ReducaoBaseCalc", r.ReducaoBaseCalc())
                .centavos(u"BaseICMSST", r.BaseICMSST())
                .em(linhas, T75);
        }
    }

    // The totals count the lines written above, so the file always agrees with itself.
    void registro90(QStringList &linhas)
    {
        QStringList entradas;
        int total = 3;
        for (int t = 0; t < Tipos; ++t) {
            total += contagem[t];
            if (contagem[t] > 0)
                entradas << QLatin1String(kTipos[size_t(t)]) + shell::InteiroComZeros(contagem[t], 8);
        }
        // One record 90 counted in the general total, however many lines the entries take.
        const int linhas90 = int((entradas.size() + 1 + 8) / 9);
        entradas << QStringLiteral("99") + shell::InteiroComZeros(total, 8);
        for (qsizetype i = 0; i < entradas.size(); i += 9)
            Linha(*this, "90", QStringLiteral("Informante"))
                .texto(u"CNPJ", s.Empresa().CNPJ())
                .texto(u"InscEstadual", s.Empresa().InscEstadual())
                .texto(u"Totais", entradas.mid(i, 9).join(QString()))
                .numero(u"Linhas", linhas90)
                .em(linhas, Tipos);
    }

    TSintegra &s;
    // Starts at zero, with one element more than there are counted types, so that em can index it
    // with Tipos.
    std::array<int, Tipos + 1> contagem{};
    std::deque<Escritor> m_escritores;
};

TSintegra::TSintegra() = default;
TSintegra::~TSintegra() = default;

// Empties the record lists only. The informant's data, the period and m_SemErros stay as they are,
// so the same object can be filled again for the same informant.
void TSintegra::LimparRegistros()
{
    m_Registro50->Clear();
    m_Registro55->Clear();
    m_Registro60->Clear();
    m_Registro60R->Clear();
    m_Registro61->Clear();
    m_Registro61R->Clear();
    m_Registro70->Clear();
    m_Registro71->Clear();
    m_Registro74->Clear();
    m_Registro75->Clear();
}

// The callback is optional, but the flag drops with or without one. It stays down until the next
// call to Linhas or GerarArquivo raises it, so a later check that passes does not hide an earlier
// error.
void TSintegra::InformarErro(const QString &Mensagem)
{
    if (OnErro)
        OnErro(Mensagem);
    m_SemErros = false;
}

// Lines come back even when checks failed, so the caller has to look at the errors before using
// them. Nothing is caught here: an impossible month in a 60R or 61R reaches the caller as an
// exception.
QStringList TSintegra::Linhas()
{
    m_SemErros = true;
    return Gerador(*this).gera();
}

// There are two ways to fail. A blank file name throws to the caller, as it is tested outside the
// try block. A std::exception during generation or writing is shown in a message box and gives
// false. Failed checks also give false, with no box from here, since they were already passed to
// OnErro.
bool TSintegra::GerarArquivo(const QString &NomeArquivo)
{
    m_SemErros = true;
    if (NomeArquivo.trimmed().isEmpty())
        throw ESintegraException(QStringLiteral("Informe o nome do arquivo a ser gerado!"));
    try {
        const QStringList linhas = Gerador(*this).gera();
        // The file is opened only after the whole run has ended without errors, so a failed check
        // leaves an existing file of that name untouched.
        if (m_SemErros && !linhas.isEmpty()) {
            const QString falha = text::writeTextFile(NomeArquivo, linhas);
            // The writer reports failure as a text, empty on success. Throwing it sends it through
            // the same message box as the other failures.
            if (!falha.isEmpty())
                throw std::runtime_error(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(NomeArquivo, falha).toStdString());
        }
    } catch (const std::exception &e) {
        // toStdString encodes as UTF-8, so it must be read back as UTF-8 to keep the accents of
        // the messages raised above.
        ui::messageBox(QString::fromUtf8(e.what()), QStringLiteral("Criação do arquivo"), ui::MessageButtons::Ok,
                       ui::MessageIcon::Error);
        return false;
    }
    // Reached with false when some check failed and nothing was written. The catch above returns
    // on its own because an exception does not clear m_SemErros.
    return m_SemErros;
}

// The match is exact, including case and blanks, so a code typed with a trailing space in one
// record is not found in the other. The list is searched from the start for each item checked, so
// the cost grows with items times products.
bool TSintegra::ProdutoNoRegistro75(const QString &CodProduto) const
{
    for (int i = 0; i < m_Registro75->Count(); ++i)
        if (m_Registro75->Items(i).CodProduto() == CodProduto)
            return true;
    return false;
}

// Stops at the first use found. Items of record 54 sit inside each invoice, and 60D and 60I inside
// each 60M, so those are searched through their parents; the rest are lists of their own. A new
// record that carries products must be added here, or registro75 will report its products as
// unused.
bool TSintegra::ProdutoReferenciado(const QString &CodProduto) const
{
    // Generic because the lists have unrelated types; it needs just Count, Items and a CodProduto
    // on each item.
    auto em = [&](const auto &lista) {
        for (int i = 0; i < lista.Count(); ++i)
            if (lista.Items(i).CodProduto() == CodProduto)
                return true;
        return false;
    };
    for (int i = 0; i < m_Registro50->Count(); ++i)
        if (em(m_Registro50->Items(i).Registro54()))
            return true;
    for (int i = 0; i < m_Registro60->Count(); ++i) {
        const TSintegraReg60M_unico &m = m_Registro60->Items(i);
        if (em(m.Registro60D()) || em(m.Registro60I()))
            return true;
    }
    return em(*m_Registro60R) || em(*m_Registro61R) || em(*m_Registro74);
}

}  // namespace cv::tax::sintegra
