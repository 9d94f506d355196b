/*
 * Gives the NF-e rules their common way of running: Validar checks that a dataset is set,
 * evaluates the rule and, when the document fails, calls Rejeitar, which throws. Tests read fields
 * as text through campo and its relatives, which see the current record of a part. Walking a part
 * moves its cursor, so what a reader returns depends on the walks made before it. The table
 * classes hold their test as a function, while the Morvo rules write corrected text back through
 * definir. The clock is one static shared by the rule objects.
 */
#include "fiscaldocs/nfe/rules/RegrasNFe.h"

#include "platform/text/NumberFormat.h"
#include "shell/Validacao.h"

#include <QTimeZone>

#include <cmath>
#include <stdexcept>

namespace cv::fiscal::nfe {

namespace {

std::function<QDateTime()> &relogioDasRegras()
{
    // Built on first use, so it is ready even when called during static initialisation. Empty
    // means the machine's clock.
    static std::function<QDateTime()> relogio;
    return relogio;
}

bool parteEmEdicaoNaRegra(const TXmlDataSetNFe *p)
{
    return p->state() == cv::data::DataSetState::Edit || p->state() == cv::data::DataSetState::Insert;
}

}  // namespace

TfdNFeRule::TfdNFeRule(const QString &name, const QString &mensagem, const QString &codigo, const QString &fieldName)
    : TfdNFeRule(name, TVersaoManual::vm50, mensagem, codigo, fieldName)
{
}

TfdNFeRule::TfdNFeRule(const QString &name, TVersaoManual versao, const QString &mensagem, const QString &codigo,
                       const QString &fieldName)
    : TfdRule(name, fieldName), Codigo(codigo), Mensagem(mensagem), VersaoManual(versao)
{
}

void TfdNFeRule::Validar()
{
    // The overrides call this first, before reading a field. With no dataset to ask for a log
    // folder, the rule's own is passed.
    if (!DataSet())
        throw EfdNFeRuleException(QStringLiteral(u"DataSet não configurado para validação da NFe."), m_diretorioLog);
}

void TfdNFeRule::SetRelogio(std::function<QDateTime()> relogio) { relogioDasRegras() = std::move(relogio); }

QDateTime TfdNFeRule::Agora()
{
    const auto &relogio = relogioDasRegras();
    return relogio ? relogio() : QDateTime::currentDateTime();
}

double TfdNFeRule::ValorDoTexto(const QString &texto)
{
    // Only the empty text counts as zero; other text must parse with a point, so "12.5" gives
    // 12.5.
    if (texto.isEmpty())
        return 0;
    const std::optional<double> valor = cv::text::parseNumber(texto, cv::text::kPoint);
    if (!valor)
        throw std::invalid_argument(QStringLiteral("'%1' is not a valid floating point value").arg(texto).toStdString());
    return *valor;
}

void TfdNFeRule::Rejeitar() const
{
    // The arguments fill the %s marks in order, so code 229 with field IE_C17 gives "[name]: 229 -
    // message." and then the field. Without a dataset the log folder is empty.
    throw EfdNFeRuleException::CreateFmt(QStringLiteral("[%s]: %s - %s.\r\nVerifique o Campo: %s"),
                                         {Name(), Codigo, Mensagem, FieldName()},
                                         DataSet() ? DataSet()->DiretorioLogErro : QString());
}

TfdXMLDataSetNFe &TfdNFeRule::documento() const
{
    // Checked again because the readers are public and can be called before Validar has run.
    if (!DataSet())
        throw EfdNFeRuleException(QStringLiteral(u"DataSet não configurado para validação da NFe."), m_diretorioLog);
    return *DataSet();
}

TfdNFeXMLField *TfdNFeRule::campoNFe(const QString &id) const { return documento().Campo(id); }

QString TfdNFeRule::campo(const QString &id) const
{
    const TfdNFeXMLField *f = campoNFe(id);
    // A dictionary entry with no dataset field behind it reads as empty, so tests can't tell it
    // from a blank value.
    return f->field() ? f->field()->asString() : QString();
}

QString TfdNFeRule::campoOu(const QString &id, const QString &anterior) const
{
    // Only an unknown id leads to the older name; an id that exists but is empty returns its empty
    // text.
    try {
        return campo(id);
    } catch (const EfdDataSetFieldNotFoundException &) {
        return campo(anterior);
    }
}

TXmlDataSetNFe *TfdNFeRule::parte(const QString &nome) const { return documento().Parte(nome); }

QString TfdNFeRule::campoDe(const TXmlDataSetNFe *p, const QString &campo) { return p->fieldByName(campo)->asString(); }

QString TfdNFeRule::campoDaParte(const QString &nomeParte, const QString &campo) const { return campoDe(parte(nomeParte), campo); }

bool TfdNFeRule::parteDefine(const QString &nomeParte, const QString &campo) const
{
    const TXmlDataSetNFe *p = parte(nomeParte);
    // Looks at the layout's field list, not at values, so a defined but empty field still counts.
    for (int i = 0; i < p->xsdFieldCount(); ++i)
        if (p->xsdField(i)->name().compare(campo, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool TfdNFeRule::ParteTemConteudo(const QString &nomeParte) const
{
    return documento().ParteTemConteudo(parte(nomeParte));
}

int TfdNFeRule::contagem(const QString &nomeParte) const { return parte(nomeParte)->recordCount(); }

bool TfdNFeRule::algumRegistro(const QString &nomeParte, const std::function<bool(TXmlDataSetNFe &)> &condicao) const
{
    // Moves the cursor that campo reads through, so a condition must not walk this same part
    // again.
    TXmlDataSetNFe *p = parte(nomeParte);
    for (p->first(); !p->eof(); p->next())
        if (condicao(*p))
            return true;
    return false;
}

QTime TfdNFeRule::hora(const QString &dataHora)
{
    return QTime::fromString(HoraNFeToStr(dataHora), QStringLiteral("HH:mm:ss"));
}

// The text goes in unchanged: a masked or short number is simply not valid.
bool TfdNFeRule::cnpjValido(const QString &texto) { return cv::shell::ValidaCnpj(texto, false); }
bool TfdNFeRule::cpfValido(const QString &texto) { return cv::shell::ValidaCpf(texto, false); }

void TfdNFeRule::definir(const QString &id, const QString &texto) const
{
    TfdNFeXMLField *f = campoNFe(id);
    auto *p = static_cast<TXmlDataSetNFe *>(f->owner());
    // The part has to be in edit or insert before its text is set. It is left in that state, as
    // nothing here posts it.
    if (!parteEmEdicaoNaRegra(p))
        p->edit();
    TfdXMLDataSetNFe::DefinirTexto(f, texto);
}

void TfdNFeTemplateItem::Validar()
{
    TfdNFeRule::Validar();
    // Fetched on each run, before the first ValidarItem, because the dataset may have been changed
    // since the last one.
    Produto = parte(QStringLiteral("I"));
    TXmlDataSetNFe *itens = parte(QStringLiteral("H"));
    // A rule that walks H itself leaves it at its end: it runs once.
    for (itens->first(); !itens->eof(); itens->next())
        if (!ValidarItem())
            Rejeitar();
}

TfdNFeRegraDeTabela::TfdNFeRegraDeTabela(FalhaDeRegraNFe falha, const QString &name, TVersaoManual versao, const QString &mensagem,
                                         const QString &codigo, const QString &fieldName)
    : TfdNFeRule(name, versao, mensagem, codigo, fieldName), m_falha(std::move(falha))
{
}

void TfdNFeRegraDeTabela::Validar()
{
    TfdNFeRule::Validar();
    if (m_falha(*this))
        Rejeitar();
}

TfdNFeItemDeTabela::TfdNFeItemDeTabela(FalhaDeRegraNFe falha, const QString &name, TVersaoManual versao,
                                       const QString &mensagem, const QString &codigo, const QString &fieldName)
    : TfdNFeTemplateItem(name, versao, mensagem, codigo, fieldName), m_falha(std::move(falha))
{
}

int TfdNFeRule::inteiro(const QString &texto)
{
    bool ok = false;
    // Surrounding blanks are accepted, so " 12 " gives 12, while "" and "1.5" raise.
    const int valor = texto.trimmed().toInt(&ok);
    if (!ok)
        throw std::invalid_argument(QStringLiteral("'%1' is not a valid integer value").arg(texto).toStdString());
    return valor;
}

bool TfdNFeRule::repetido(const QString &nomeParte, const QStringList &campos) const
{
    QStringList vistos;
    return algumRegistro(nomeParte, [&](TXmlDataSetNFe &p) {
        // The first field decides whether a record counts, so campos must hold at least one name.
        if (campoDe(&p, campos.first()).isEmpty())
            return false;
        QStringList valores;
        for (const QString &c : campos)
            valores << campoDe(&p, c);
        // The separator keeps combinations apart: without it "1","23" and "12","3" would both
        // become "123".
        const QString chave = valores.join(QChar(0x1f));
        if (vistos.contains(chave))
            return true;
        vistos << chave;
        return false;
    });
}

int TfdNFeRule::diasDesde(const QString &texto) const
{
    const QDateTime agora = Agora();
    // Midnight is taken in the time zone of the same clock reading, so both ends are measured
    // alike.
    const QDateTime meiaNoite(data(texto), QTime(0, 0), agora.timeZone());
    // The division drops the part day: from midnight of the 10th to 18:00 on the 12th is 237600
    // seconds, which gives 2.
    return int(std::abs(meiaNoite.secsTo(agora)) / 86400);
}

bool TfdNFeRule::maisDeCincoMinutosAFrente(const QString &dataHora) const
{
    HoraNFeToStr(dataHora);   // the time-of-day check and its message
    // A text such as 2024-05-10T23:58:00-03:00 has 25 characters; the length makes the offset
    // compulsory. In the comparison below, 359 seconds ahead gives 5 and passes the limit, while
    // 360 gives 6 and exceeds it.
    if (dataHora.trimmed().size() != 25)
        throw EfdNFEConvertHoraException(QStringLiteral(u"Erro na conversão de horas: hora inválida"));
    const QDateTime momento = QDateTime::fromString(dataHora.trimmed(), Qt::ISODate);
    if (!momento.isValid())
        throw EfdNFEConvertHoraException(QStringLiteral(u"Erro na conversão de horas: hora inválida"));
    // The moment itself, offsets included: 23:58 read at 00:01 of the next day is behind.
    return Agora().secsTo(momento) / 60 > 5;
}

void TfdNFeMorvo1::Validar()
{
    TfdNFeRule::Validar();
    if (campo(QStringLiteral("UF_E12")) == QLatin1String("EX")) {
        definir(QStringLiteral("CNPJ_E02"), {});
        // The text "NULL" makes Morvo2 skip this CPF, so when it runs afterwards the CNPJ emptied
        // above stays empty, as rule GE02 requires for state EX.
        definir(QStringLiteral("CPF_E03"), QStringLiteral("NULL"));
    }
}

void TfdNFeMorvo2::Validar()
{
    TfdNFeRule::Validar();
    const QString cpf = campo(QStringLiteral("CPF_E03"));
    if (!cpf.isEmpty() && !nulo(cpf))
        definir(QStringLiteral("CNPJ_E02"), QStringLiteral("NULL"));
}

void TfdNFeMorvo3::Validar()
{
    TfdNFeRule::Validar();
    const QString cNF = campo(QStringLiteral("cNF_B03"));
    // The comparison is on text, so only an empty code or exactly "0" is replaced by the note's
    // number.
    if (cNF.isEmpty() || cNF == QLatin1String("0"))
        definir(QStringLiteral("cNF_B03"), campo(QStringLiteral("nNF_B08")));
}

void TfdNFeMorvo4::Validar()
{
    TfdNFeRule::Validar();
    if (campo(QStringLiteral("verProc_B27")).isEmpty())
        definir(QStringLiteral("verProc_B27"), QStringLiteral("1.0"));
}

}  // namespace cv::fiscal::nfe
