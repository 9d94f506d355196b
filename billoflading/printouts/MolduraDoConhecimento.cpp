/*
 * Turns the declarative layout tables into printed bills: small builders return texts, numbers,
 * conditions and list blocks that are evaluated against one FonteDoConhecimento while a page
 * prints. fonteDoHolder builds that source over the form's datasets, and
 * imprimeLayoutDoConhecimento makes a fresh one for each print. Further datasets are reached
 * through look-up names that encode the dataset, an optional statement and parameter/field pairs;
 * the builders compose these names, and FonteDoConhecimento::lookup parses them, opens the dataset
 * through its callback and remembers the row. Statements given a name of their own sit in a
 * process-wide map guarded by a mutex, and must be registered before the look-up that uses them
 * runs.
 */
#include "billoflading/printouts/MolduraDoConhecimento.h"

#include "billoflading/printouts/Cnh.h"
#include "billoflading/printouts/Instalacao.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/SocketConnection.h"
#include "shell/Config.h"

#include <QMutex>
#include <memory>
#include "shell/Diversos.h"
#include "shell/Validacao.h"

namespace cv::billoflading::printouts {

using namespace cv::print::layout;

namespace {

// "ClientDataSet_Consignatario?Cnpj=CnpjResponsavelPeloFrete&..." : the dataset and its
// parameter/field pairs.
constexpr QChar SeparaConsulta = u'?';
constexpr QChar SeparaParametro = u'&';

// Builders that need the dispatch arguments get only the general source from the context, so they
// come through here. A layout run over another kind of source stops with an error instead of
// printing without its percentage or title.
const FonteDoConhecimento &fonteDaMoldura(const LayoutContext &c)
{
    const auto *f = dynamic_cast<const FonteDoConhecimento *>(&c.source);
    if (!f)
        throw LayoutError("a bill of lading layout printed without its print data");
    return *f;
}

// "ClientDataSet_Geral:Nome" and its statement, filled as the layout tables are built; or
// "ClientDataSet_Geral:Select ...", a general dataset and the statement it is given.
constexpr QChar SeparaComando = u':';
// Being local to the function, the map is built on first use, whichever layout table registers
// first. Hold travaDasConsultasGerais for as long as the returned reference is in use.
QHash<QString, QString> &consultasGeraisDoCnh()
{
    static QHash<QString, QString> c;
    return c;
}
QMutex &travaDasConsultasGerais()
{
    static QMutex m;
    return m;
}

// A parameter's field as written by trimmed(): the field's text trimmed.
const QString AparaAbre = QStringLiteral("trimmed(");

// The holder dataset opened anew with the parameters; its first row's columns as text.
QStringList consultaNoHolder(TForm_Cnh &form, const QString &nome, const QList<std::pair<QString, QString>> &params)
{
    // Only the first colon separates, so parameter markers such as ":Cnpj" inside a carried
    // statement stay part of it. "ClientDataSet_Geral:Setor" opens ClientDataSet_Geral, while a
    // name with no colon is the dataset itself and keeps the statement it already has.
    const qsizetype doComando = nome.indexOf(SeparaComando);
    data::ClientDataSet *ds = form.dataSet(doComando < 0 ? nome : nome.left(doComando));
    if (!ds)
        throw LayoutError(("no dataset " + nome + " in the holder").toStdString());
    // Earlier look-ups leave the dataset open, so it is closed before its statement and parameters
    // change; otherwise the open below would not start from the new values.
    ds->close();
    if (doComando >= 0) {
        // a statement registered by consultaGeralDoCnh, or the one the name carries itself
        // (consultaComComandoDoCnh)
        QString sql = comandoDaConsultaGeral(nome);
        // The registered statement wins. Only when the whole name is not in the map is the part
        // after the colon taken as the statement, so a misspelt registered name would be sent as
        // if it were SQL.
        if (sql.isEmpty())
            sql = nome.mid(doComando + 1);
        if (sql.isEmpty())
            throw LayoutError(("no statement for " + nome).toStdString());
        ds->setCommandText(sql);
    }
    for (const auto &[parametro, valor] : params)
        ds->setParam(parametro, valor);
    ds->open();
    QStringList linha;
    // No row gives an empty list, which is what achou tests; a row whose columns are all blank
    // still gives one entry per field and counts as found.
    if (!ds->isEmpty())
        for (int i = 0; i < ds->fieldCount(); ++i)
            linha << ds->field(i)->asString();
    return linha;
}

} // namespace

FonteDoConhecimento::FonteDoConhecimento(data::ClientDataSet *registro, ArgumentosDoLayout argumentos, Consulta consulta)
    : DataSetLayoutSource(registro), m_argumentos(std::move(argumentos)), m_consulta(std::move(consulta))
{
}

QStringList FonteDoConhecimento::lookup(const QString &name) const
{
    // The first question mark ends the dataset part, so a statement carried in the name must not
    // contain one. Names without it go to the base class and are not remembered in m_lidas.
    const qsizetype q = name.indexOf(SeparaConsulta);
    if (q < 0)
        return DataSetLayoutSource::lookup(name);
    // Empty results are remembered too. A repeated name does not reopen its dataset, so a layout
    // that walks LinhasDaConsultaGeral sees the rows of whichever query really opened
    // ClientDataSet_Geral last, not those of a remembered one.
    if (auto it = m_lidas.constFind(name); it != m_lidas.cend())
        return *it;
    QList<std::pair<QString, QString>> params;
    for (const QString &par : name.mid(q + 1).split(SeparaParametro, Qt::SkipEmptyParts)) {
        const qsizetype igual = par.indexOf(u'=');
        const QString campo = par.mid(igual + 1);
        // The marker is tested before the field forms because it names no field of the record: its
        // value comes from row 0 of the notes list.
        if (campo == PrimeiraNotaAparada)
            params.append({par.left(igual), rowText(NotasDoConhecimento, 0, QStringLiteral("NotaFiscal")).trimmed()});
        else if (campo.startsWith(AparaAbre) && campo.endsWith(u')'))
            params.append({par.left(igual), text(campo.mid(AparaAbre.size(), campo.size() - AparaAbre.size() - 1)).trimmed()});
        else
            params.append({par.left(igual), text(campo)});
    }
    if (!m_consulta)
        throw LayoutError(("no data for " + name).toStdString());
    const QStringList linha = m_consulta(name.left(q), params);
    m_lidas.insert(name, linha);
    return linha;
}

FonteDoConhecimento fonteDoHolder(TForm_Cnh &form, const ArgumentosDoLayout &argumentos)
{
    // The lambdas below keep this pointer, so the form must outlive the source and its copies.
    TForm_Cnh *f = &form;
    FonteDoConhecimento fonte(form.ClientDataSet_CtrcImpNova, argumentos,
                              [f](const QString &nome, const QList<std::pair<QString, QString>> &params) {
                                  return consultaNoHolder(*f, nome, params);
                              });
    const shell::TConfig &cfg = shell::Config();
    defineSessao(fonte, {cfg.NomeFantasia, cfg.Filial, cfg.Cidade, cfg.RegimeDeApuracao});
    // The column order must match ColunaDaSessao, since daSessao(ColunaDaSessao) reads by
    // position. Unlike the values copied by defineSessao, the configuration is read when the
    // look-up is asked.
    fonte.addLookup(SessaoDoConhecimento, [] {
        const shell::TConfig &config = shell::Config();
        return QStringList{config.Cidade, config.RegimeDeApuracao};
    });
    fonte.addList(FaixasDePeso, form.ClientDataSet_IcmsCabrunelCE);
    fonte.addList(LinhasDaConsultaGeral, form.ClientDataSet_Geral);
    // The shared list holds the first answer, so copies of this lambda give the same time and the
    // server is called once, and only if a layout asks for the clock.
    fonte.addLookup(HoraDoServidor, [f, lida = std::make_shared<QStringList>()] {
        if (lida->isEmpty()) {
            auto *broker = dynamic_cast<remote::ConnectionBroker *>(f->ClientDataSet_CtrcImpNova->remoteServer());
            if (!broker)
                throw LayoutError("no connection to the server for its clock");
            *lida = QStringList{broker->appServer().call(QStringLiteral("DataHoraDoServidor")).toDateTime().toString(QStringLiteral("hh:mm:ss"))};
        }
        return *lida;
    });
    // the dispatcher opens the brackets at one installation only; a layout that reads them
    // elsewhere opens them itself rather than fail on a closed dataset
    fonte.addLookup(AbreFaixasDePeso, [f] {
        if (!f->ClientDataSet_IcmsCabrunelCE->active())
            f->ClientDataSet_IcmsCabrunelCE->open();
        // This look-up is used for its effect and returns no columns, so achou on it is false even
        // after the brackets are open.
        return QStringList();
    });
    return fonte;
}

bool imprimeLayoutDoConhecimento(const TextLayout &layout, TForm_Cnh &form, const ArgumentosDoLayout &argumentos)
{
    // A new source for each call keeps remembered rows from passing from one bill to the next.
    const FonteDoConhecimento fonte = fonteDoHolder(form, argumentos);
    return printLayout(layout, fonte, argumentos.visualizar);
}

LayoutDeConhecimento layoutDeTexto(const TextLayout &(*tabela)())
{
    // Only the function pointer is kept; the table is asked for when the entry is called, not when
    // it is registered.
    return [tabela](TForm_Cnh &form, const ArgumentosDoLayout &argumentos) {
        return imprimeLayoutDoConhecimento(tabela(), form, argumentos);
    };
}

LayoutPage paginaDoConhecimento(int linhas, int colunas, print::Pitch pitch, print::LinesPerInch lpi)
{
    LayoutPage p;
    p.lines = linhas;
    p.columns = colunas;
    p.pitch = pitch;
    p.lpi = lpi;
    p.printer = print::PrinterModel::Epson;
    p.title = tituloDoTrabalho();
    return p;
}

Text tituloDoTrabalho()
{
    return Text([](const LayoutContext &c) { return fonteDaMoldura(c).argumentos().prefixoDoTrabalho; }) + fld("Conhecimento");
}

Text linhaDeEndereco(QList<Text> partes)
{
    // Trimming comes before joining, so blanks stored around a part do not widen the line, yet
    // "RUA", "" and "10" still give two blanks between "RUA" and "10".
    for (Text &p : partes)
        p = trim(p);
    return join(QStringLiteral(" "), std::move(partes));
}

Text linhaDeEnderecoDe(std::initializer_list<const char *> campos)
{
    QList<Text> partes;
    for (const char *c : campos)
        partes << fld(QLatin1String(c));
    return linhaDeEndereco(std::move(partes));
}

Cell marca(int linha, int coluna, Cond quando, const QString &marca)
{
    return cell(linha, coluna, lit(marca)).when(std::move(quando));
}

Num comPercentual(const Num &valor)
{
    // With a percentage of 40, an amount of 250 prints as 100. A percentage of 0 gives 0 here,
    // whereas fatorDaReimpressao treats it as the full amount.
    return Num([valor](const LayoutContext &c) { return valor(c) * fonteDaMoldura(c).argumentos().percentual / 100.0; });
}

Cond maiorQueZero(const QString &campo)
{
    return Cond([campo](const LayoutContext &c) { return c.source.number(campo) > 0; });
}

Cond mesmoTexto(const QString &campoA, const QString &campoB)
{
    return Cond([campoA, campoB](const LayoutContext &c) { return c.source.text(campoA) == c.source.text(campoB); });
}

Cond pagadorSeparado()
{
    // Both comparisons must differ: a payer equal to either party is not separate.
    return !mesmoTexto(QStringLiteral("CnpjResponsavelPeloFrete"), QStringLiteral("CnpjRemetente"))
        && !mesmoTexto(QStringLiteral("CnpjResponsavelPeloFrete"), QStringLiteral("CnpjDestinatario"));
}

Cond temRedespacho() { return !isNull(QStringLiteral("FilialLancamentoRedespacho")); }

QString consultaDoCnh(const QString &dataSet, std::initializer_list<std::pair<const char *, const char *>> parametroCampo)
{
    QStringList pares;
    for (const auto &[parametro, campo] : parametroCampo)
        pares << QLatin1String(parametro) + u'=' + QLatin1String(campo);
    // With no pairs the name still ends in the question mark, so it takes the parameter path of
    // FonteDoConhecimento::lookup and is remembered like the others. Two blocks that build the
    // same name share one opening.
    return dataSet + SeparaConsulta + pares.join(SeparaParametro);
}

Text daConsulta(const QString &consulta, int coluna) { return lookupColumn(consulta, coluna); }

Custom novaPagina()
{
    return custom(QStringLiteral("novaPagina"), [](LayoutContext &c) { c.job.newPage(); });
}

Lines observacoesDoConhecimento(int primeira, int ultima, int coluna, int largura, int estilo)
{
    return Lines{.list = ObservacoesDoConhecimento, .item = col(QStringLiteral("Observacao")), .firstLine = primeira,
                 .lastLine = ultima, .column = coluna, .width = largura, .style = estilo};
}

QString consultaGeralDoCnh(const QString &nome, const char *sql,
                           std::initializer_list<std::pair<const char *, const char *>> parametroCampo)
{
    QList<std::pair<QString, QString>> pares;
    for (const auto &[parametro, campo] : parametroCampo)
        pares.append({QLatin1String(parametro), QLatin1String(campo)});
    return consultaGeralDoCnh(nome, sql, pares);
}

QString consultaGeralDoCnh(const QString &nome, const char *sql, const QList<std::pair<QString, QString>> &parametroCampo)
{
    // The map key is the part before the question mark, the same text lookup later hands to the
    // callback. Registering a second statement under the same nome replaces the first for every
    // layout, so each statement needs its own nome.
    const QString dataSet = QStringLiteral("ClientDataSet_Geral") + SeparaComando + nome;
    {
        QMutexLocker trava(&travaDasConsultasGerais());
        consultasGeraisDoCnh().insert(dataSet, QString::fromUtf8(sql));
    }
    QStringList pares;
    for (const auto &[parametro, campo] : parametroCampo)
        pares << parametro + u'=' + campo;
    return dataSet + SeparaConsulta + pares.join(SeparaParametro);
}

QString trimmed(const QString &campo) { return AparaAbre + campo + u')'; }

QString comandoDaConsultaGeral(const QString &dataSet)
{
    QMutexLocker trava(&travaDasConsultasGerais());
    return consultasGeraisDoCnh().value(dataSet);
}

Cond achou(const QString &consulta)
{
    // Testing the condition runs the query if it has not run yet; a daConsulta on the same name
    // then reads the remembered row.
    return Cond([consulta](const LayoutContext &c) { return !c.source.lookup(consulta).isEmpty(); });
}

namespace {
// The prefix keeps session entries apart from plain look-up names; daSessao adds it, so callers
// pass just "Cidade", "RegimeDeApuracao" or "Telefone0048".
const QString PrefixoDaSessao = QStringLiteral("sessao.");
} // namespace

void defineSessao(FonteDoConhecimento &fonte, const SessaoDoLayout &sessao)
{
    fonte.addLookup(PrefixoDaSessao + QStringLiteral("Cidade"), [v = sessao.cidade] { return QStringList{v}; });
    fonte.addLookup(PrefixoDaSessao + QStringLiteral("RegimeDeApuracao"), [v = sessao.regimeDeApuracao] { return QStringList{v}; });
    namespace i = instalacao;
    // The installation rules are decided once, here, and captured by value, so the session passed
    // in need not outlive this call.
    const bool endereco = i::enderecoNovoNoConhecimento0027(sessao.nomeFantasia, sessao.filial);
    fonte.addPredicate(QStringLiteral("enderecoNovoNoConhecimento0027"), [endereco] { return endereco; });
    const bool lonverde = i::telefoneEComissao0048(sessao.nomeFantasia);
    fonte.addPredicate(QStringLiteral("telefoneEComissao0048"), [lonverde] { return lonverde; });
    fonte.addLookup(PrefixoDaSessao + QStringLiteral("Telefone0048"), [] { return QStringList{i::telefoneDoConhecimento0048()}; });
    const bool quendora = i::vendedorNoConhecimento0050(sessao.nomeFantasia);
    fonte.addPredicate(QStringLiteral("vendedorNoConhecimento0050"), [quendora] { return quendora; });
}

Text daSessao(const QString &campo) { return lookupColumn(PrefixoDaSessao + campo, 0); }

Text notasJuntas(int desde, int ate, std::function<QString(const QString &nota)> forma)
{
    return Text([desde, ate, forma](const LayoutContext &c) {
        const int n = c.source.rowCount(NotasDoConhecimento);
        // With 5 notes, ate 3 stops at row 3, while ate 9 and ate -1 both stop at row 4. Without
        // notes the last row is -1, the loop does not run and the text is empty.
        const int ultima = ate < 0 ? n - 1 : qMin(ate, n - 1);
        QString out;
        for (int r = qMax(0, desde); r <= ultima; ++r)
            out += forma(c.source.rowText(NotasDoConhecimento, r, QStringLiteral("NotaFiscal")));
        return out;
    });
}

Text daSessao(ColunaDaSessao coluna) { return lookupColumn(SessaoDoConhecimento, coluna); }

QString consultaComComandoDoCnh(const QString &dataSet, const char *comando,
                           std::initializer_list<std::pair<const char *, const char *>> parametroCampo)
{
    // Nothing is registered: the statement travels inside the name, and consultaNoHolder takes it
    // from after the colon.
    return consultaDoCnh(dataSet + SeparaComando + QString::fromUtf8(comando), parametroCampo);
}

Text cfopDoConhecimento() { return fld("ClasseCfop") + "." + fld("Cfop"); }

Text mesPorExtenso(const Text &data)
{
    static const QStringList meses{"JANEIRO", "FEVEREIRO", "MARCO", "ABRIL", "MAIO", "JUNHO",
                                   "JULHO", "AGOSTO", "SETEMBRO", "OUTUBRO", "NOVEMBRO", "DEZEMBRO"};
    return Text([data](const LayoutContext &c) {
        // Characters 4 and 5 of "dd/mm/yyyy" start at index 3: "03" matches i = 2, padded to two
        // digits, and gives "MARCO".
        const QString mes = data(c).mid(3, 2);
        for (int i = 0; i < meses.size(); ++i)
            if (mes == QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0')))
                return meses[i];
        return QString();
    });
}

Text linhaCurtaDe(const char *tipo, const char *endereco, const char *numero, int rua)
{
    // The cut comes before the trim, so leading blanks use up part of the width: "AVENIDA" gives
    // "AVE" and "12345-A" gives "12345".
    return linhaDeEndereco({first(3, fld(QLatin1String(tipo))), first(rua, fld(QLatin1String(endereco))),
                            first(5, fld(QLatin1String(numero)))});
}

Text linhaComVirgulaDe(const char *tipo, const char *endereco, const char *numero)
{
    // The cut applies to the whole line, so a long street loses its number first. With an empty
    // number the line ends in the comma.
    return trim(first(37, trim(fld(QLatin1String(tipo))) + " " + trim(fld(QLatin1String(endereco))) + ", "
                              + trim(fld(QLatin1String(numero)))));
}

Text primeiraNota() { return rowField(NotasDoConhecimento, 0, QStringLiteral("NotaFiscal")); }

Text notasJuntas(int desde, const QString &antes, const QString &depois, bool comoEstao)
{
    return Text([=](const LayoutContext &c) {
        QString out;
        // Here desde is not raised to 0 as in the other overload, so pass 0 or more. The closing
        // text follows the last note too: "101" and "102" with "/" after each give "101/102/".
        for (int r = desde; r < c.source.rowCount(NotasDoConhecimento); ++r) {
            const QString nota = c.source.rowText(NotasDoConhecimento, r, QStringLiteral("NotaFiscal"));
            out += antes + (comoEstao ? nota : nota.trimmed()) + depois;
        }
        return out;
    });
}

Lines observacoesEmPartes(int primeira, int ultimoInicio, int coluna, int largura, int partes)
{
    return Lines{.list = ObservacoesDoConhecimento, .item = col(QStringLiteral("Observacao")), .firstLine = primeira,
                 .lastLine = ultimoInicio + partes - 1, .column = coluna, .width = largura,
                 .prefixes = QList<Text>(partes, lit(QString()))};
}

Text documentoSemMascara(const Text &documento)
{
    return Text([documento](const LayoutContext &c) { return shell::DesformataDocumento(documento(c)); });
}

Text textoDaTransparencia()
{
    // The regime comes from the SessaoDoConhecimento look-up, which defineSessao does not add; a
    // source built without fonteDoHolder has to add it itself.
    const Text regime = daSessao(RegimeDaSessao);
    return Text([regime](const LayoutContext &c) {
        return shell::TextoLeiDaTransparencia(regime(c), c.source.number(QStringLiteral("FreteTotal")),
                                              c.source.number(QStringLiteral("FreteIcms")),
                                              c.source.number(QStringLiteral("FreteAliquotaIcms")));
    });
}

Num fatorDaReimpressao()
{
    return Num([](const LayoutContext &c) {
        const double p = fonteDaMoldura(c).argumentos().percentual;
        // A percentage of 40 gives 0.4; 0 or a negative one gives 1, so amounts multiplied by it
        // stay whole.
        return p > 0 ? p / 100.0 : 1.0;
    });
}

Num somaDe(QList<Num> parcelas)
{
    return Num([parcelas = std::move(parcelas)](const LayoutContext &c) {
        // An empty list of parts adds up to 0.
        double t = 0;
        for (const Num &n : parcelas)
            t += n(c);
        return t;
    });
}

} // namespace cv::billoflading::printouts
