#pragma once
// The NF-e validation rules: each rule object checks the saved document against one rule of
// the integration manual and raises EfdNFeRuleException with the authority's rejection code,
// its message and the field to correct. The fix-up rules change the document before it is
// written and never fail.
//
// The rules read the document through the shorthand of the rule tables (campo, num, em,
// paraCadaRegistro, ...): one small set of readers every rule shares.
#include "fiscaldocs/nfe/base/ExcecoesNFe.h"
#include "fiscaldocs/nfe/base/UtilitariosNFe.h"
#include "fiscaldocs/nfe/datasets/NFeDataSets.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

namespace cv::fiscal::nfe {

class TfdRule
{
public:
    virtual ~TfdRule() = default;
    TfdRule(const TfdRule &) = delete;
    TfdRule &operator=(const TfdRule &) = delete;

    // Set by construction; whether a rule runs is the controller's decision.
    bool Enabled = true;
    TfdXMLDataSetNFe *DataSet() const { return m_dataSet; }
    void SetDataSet(TfdXMLDataSetNFe *dataSet) { m_dataSet = dataSet; }
    const QString &Name() const { return m_name; }
    const QString &FieldName() const { return m_fieldName; }

    // Returns when the document passes, raises when it fails.
    virtual void Validar() = 0;

protected:
    TfdRule(const QString &name, const QString &fieldName) : m_name(name), m_fieldName(fieldName) {}

private:
    TfdXMLDataSetNFe *m_dataSet = nullptr;
    QString m_name;
    QString m_fieldName;
};

class TfdNFeRule : public TfdRule
{
public:
    TfdNFeRule(const QString &name, const QString &mensagem, const QString &codigo, const QString &fieldName);
    TfdNFeRule(const QString &name, TVersaoManual versao, const QString &mensagem, const QString &codigo,
               const QString &fieldName);

    QString Codigo;
    QString Mensagem;
    TVersaoManual VersaoManual = TVersaoManual::vm50;

    // The dataset check: "DataSet não configurado para validação da NFe." without a dataset.
    void Validar() override;

    // "The present moment" of the rules: the machine's clock unless a test fixes it.
    static void SetRelogio(std::function<QDateTime()> relogio);
    static QDateTime Agora();

    // The number of a field's text, read with the decimal point: the empty text is 0, a text
    // that is not a number raises std::invalid_argument.
    static double ValorDoTexto(const QString &texto);

    // "[Name]: Codigo - Mensagem.\r\nVerifique o Campo: FieldName", logged in the dataset's
    // error folder.
    [[noreturn]] void Rejeitar() const;

    // ---- the shorthand of the rule tables ------------------------------------------------
    TfdXMLDataSetNFe &documento() const;
    // The text of the field of that id in whichever part defines it (current record).
    QString campo(const QString &id) const;
    TfdNFeXMLField *campoNFe(const QString &id) const;
    // The field of `id`, or of `anterior` where the layout's dictionary still names it so.
    QString campoOu(const QString &id, const QString &anterior) const;
    TXmlDataSetNFe *parte(const QString &nome) const;
    // A field of a part's current record, by name; a name the part lacks raises.
    QString campoDaParte(const QString &nomeParte, const QString &campo) const;
    static QString campoDe(const TXmlDataSetNFe *parte, const QString &campo);
    bool parteDefine(const QString &nomeParte, const QString &campo) const;
    double num(const QString &id) const { return ValorDoTexto(campo(id)); }
    static bool vazio(const QString &texto) { return texto.isEmpty(); }
    static bool nulo(const QString &texto) { return texto.toUpper() == QLatin1String("NULL"); }
    static QString primeiroDigito(const QString &texto) { return texto.left(1); }
    static bool em(const QString &texto, const QStringList &lista) { return lista.contains(texto); }
    bool ParteTemConteudo(const QString &nomeParte) const;
    int contagem(const QString &nomeParte) const;
    // Walks the part from its first record: true at the first record that meets the
    // condition (the part stays there), false at its end.
    bool algumRegistro(const QString &nomeParte, const std::function<bool(TXmlDataSetNFe &)> &condicao) const;
    static QDate data(const QString &texto) { return StrToDataNFe(texto); }
    static QTime hora(const QString &dataHora);
    bool chaveValida(const QString &chave) const { return ValidaDigitoChaveNFe(chave, VersaoManual); }
    TfdDecodeChaveNFe decodificar(const QString &chave) const { return DecodificaChaveNFe(chave, VersaoManual); }
    static bool municipioValido(const QString &codigo) { return ValidaCodigoMunicipio(codigo); }
    static bool gtinValido(const QString &codigo) { return ValidaGTIN(codigo); }
    static QString codigoDaUF(const QString &uf) { return CodigoUF(uf); }
    static bool dentro(double valor, double referencia, double tolerancia)
    {
        return ValorNaTolerancia(valor, referencia, tolerancia);
    }
    static bool cnpjValido(const QString &texto);
    static bool cpfValido(const QString &texto);
    // Sets a field of the document (the fix-ups), its part put in edit when it is not.
    void definir(const QString &id, const QString &texto) const;
    // "Version 4" of the tables: the list of manual 5.0a.
    bool versao4() const { return VersaoManual == TVersaoManual::vm50a; }
    // A whole number; anything else raises std::invalid_argument.
    static int inteiro(const QString &texto);
    // Walks the part: true at the first record whose combination of these fields equals one of
    // a record before it; records whose first field is empty are skipped and not kept.
    bool repetido(const QString &nomeParte, const QStringList &campos) const;
    // Whole days between the present moment and the date at midnight, without sign.
    int diasDesde(const QString &data) const;
    // The date-time with its offset is more than five whole minutes later than the present
    // moment (a text that is not a 25-character date-time raises).
    bool maisDeCincoMinutosAFrente(const QString &dataHora) const;

private:
    // Only the missing-dataset error uses it: empty, the installation folder.
    QString m_diretorioLog;
};

// The item rule: ValidarItem runs for each record of part "H" with the product part "I"
// following it; the first item that fails rejects.
class TfdNFeTemplateItem : public TfdNFeRule
{
public:
    using TfdNFeRule::TfdNFeRule;
    void Validar() override;

protected:
    virtual bool ValidarItem() = 0;
    TXmlDataSetNFe *Produto = nullptr;
};

// The test of a rule of the catalogue's tables: true when the document (or, for an item rule,
// the current item) fails.
using FalhaDeRegraNFe = std::function<bool(const TfdNFeRule &)>;

class TfdNFeRegraDeTabela : public TfdNFeRule
{
public:
    TfdNFeRegraDeTabela(FalhaDeRegraNFe falha, const QString &name, TVersaoManual versao, const QString &mensagem,
                        const QString &codigo, const QString &fieldName);
    void Validar() override;

private:
    FalhaDeRegraNFe m_falha;
};

class TfdNFeItemDeTabela : public TfdNFeTemplateItem
{
public:
    TfdNFeItemDeTabela(FalhaDeRegraNFe falha, const QString &name, TVersaoManual versao, const QString &mensagem,
                       const QString &codigo, const QString &fieldName);

protected:
    bool ValidarItem() override { return !m_falha(*this); }

private:
    FalhaDeRegraNFe m_falha;
};

// The fix-up rules, created with the name alone.
class TfdNFeMorvo1 : public TfdNFeRule
{
public:
    explicit TfdNFeMorvo1(const QString &name = QStringLiteral("Morvo1")) : TfdNFeRule(name, {}, {}, {}) {}
    void Validar() override;
};

class TfdNFeMorvo2 : public TfdNFeRule
{
public:
    explicit TfdNFeMorvo2(const QString &name = QStringLiteral("Morvo2")) : TfdNFeRule(name, {}, {}, {}) {}
    void Validar() override;
};

class TfdNFeMorvo3 : public TfdNFeRule
{
public:
    explicit TfdNFeMorvo3(const QString &name = QStringLiteral("Morvo3")) : TfdNFeRule(name, {}, {}, {}) {}
    void Validar() override;
};

class TfdNFeMorvo4 : public TfdNFeRule
{
public:
    explicit TfdNFeMorvo4(const QString &name = QStringLiteral("Morvo4")) : TfdNFeRule(name, {}, {}, {}) {}
    void Validar() override;
};

}  // namespace cv::fiscal::nfe
