#include "fiscaldocs/nfe/datasets/NFeDataSets.h"

#include "fiscaldocs/cte_mdfe/ConversoresXsd.h"
#include "platform/xml/XmlDocument.h"

#include <QDir>
#include <QFileInfo>

namespace cv::fiscal::nfe {

using cv::data::DataSetState;
using cv::fiscal::XsdField;

namespace {

bool nfeEditando(const TXmlDataSetNFe *p)
{
    return p->state() == DataSetState::Edit || p->state() == DataSetState::Insert;
}

// Escaped once: entities already present are decoded first.
QString nfeEscapar(const QString &valor, bool atributo)
{
    const QString t = cv::fiscal::DecodificarEntidadesUmaVez(valor);
    QString out;
    out.reserve(t.size() + 8);
    for (QChar c : t) {
        if (c == QLatin1Char('&'))
            out += QLatin1String("&amp;");
        else if (c == QLatin1Char('<'))
            out += QLatin1String("&lt;");
        else if (c == QLatin1Char('>'))
            out += QLatin1String("&gt;");
        else if (atributo && c == QLatin1Char('"'))
            out += QLatin1String("&quot;");
        else
            out += c;
    }
    return out;
}

QString nfeEnvolver(const QString &tag, const QString &texto)
{
    return texto.isEmpty() ? QString() : QLatin1Char('<') + tag + QLatin1Char('>') + texto + QLatin1String("</") + tag
                                              + QLatin1Char('>');
}

QString nfeSempre(const QString &tag, const QString &texto)
{
    return QLatin1Char('<') + tag + QLatin1Char('>') + texto + QLatin1String("</") + tag + QLatin1Char('>');
}

// "enum": commas and blanks separate values, except inside double quotes.
QStringList nfeValoresDoEnum(const QString &texto)
{
    QStringList out;
    QString atual;
    bool aspas = false;
    auto fecha = [&] {
        if (!atual.isEmpty())
            out << atual;
        atual.clear();
    };
    for (QChar c : texto) {
        if (c == QLatin1Char('"'))
            aspas = !aspas;
        else if (!aspas && (c == QLatin1Char(',') || c == QLatin1Char(' ')))
            fecha();
        else
            atual += c;
    }
    fecha();
    return out;
}

}  // namespace

// --- part --------------------------------------------------------------------------------------

TXmlDataSetNFe::TXmlDataSetNFe(const QString &nome) : XsdClientDataSet(XsdVariant::NFe)
{
    setObjectName(nome);
}

QString TXmlDataSetNFe::texto(const QString &campo) const
{
    const XsdField *f = findXsdField(campo);
    return f && f->field() ? f->field()->asString() : QString();
}

// --- engine ------------------------------------------------------------------------------------

TfdXMLDataSetNFe::TfdXMLDataSetNFe() = default;
TfdXMLDataSetNFe::~TfdXMLDataSetNFe()
{
    // Pending records are dropped, not posted, and details let go of their masters first.
    try {
        for (const auto &p : m_partes)
            if (nfeEditando(p.get()))
                p->cancel();
        SetMestreDetalhe(false);
    } catch (...) {
    }
}

void TfdXMLDataSetNFe::SetXMLDicionario(const QString &arquivo)
{
    m_dicionario = arquivo;
    if (!arquivo.isEmpty())
        CriarPartes();
}

void TfdXMLDataSetNFe::CriarPartes() { carregarDicionario(); }

void TfdXMLDataSetNFe::carregarDicionario()
{
    for (const auto &p : m_partes)
        if (nfeEditando(p.get()))
            p->cancel();
    SetMestreDetalhe(false);
    m_campos.clear();
    m_camposDaParte.clear();
    m_porNome.clear();
    m_partes.clear();
    if (!QFileInfo(m_dicionario).isFile())
        throw EfdDataSetFileNotFoundException::CreateFmt(QStringLiteral("Arquivo:  %s não encontrado."),
                                                         {m_dicionario}, DiretorioLogErro);
    cv::xml::Document doc;
    try {
        doc = cv::xml::Document::parseFile(m_dicionario);
    } catch (const std::exception &) {
        throw EfdDataSetLoadTemplateException::CreateFmt(QStringLiteral("Erro no arquivo %s ."), {m_dicionario},
                                                         DiretorioLogErro);
    }
    int tamanho = 0;
    for (const cv::xml::Node &elParte : doc.root().childElements()) {
        auto parte = std::make_unique<TXmlDataSetNFe>(elParte.localName());
        const QList<cv::xml::Node> filhos = elParte.childElements();
        if (!filhos.isEmpty())
            for (const cv::xml::Node &c : filhos.first().childElements()) {
                if (c.hasAttribute(QStringLiteral("tamanho")))
                    tamanho = c.attribute(QStringLiteral("tamanho")).toInt();
                XsdField *f = parte->addXsdField(c.attribute(QStringLiteral("nome")), XsdField::Kind::String, tamanho);
                f->Requerido = c.attribute(QStringLiteral("requerido")) == QLatin1String("s");
                f->GeraTagVazia = c.attribute(QStringLiteral("tagvazia")) == QLatin1String("s");
                f->Visivel = c.attribute(QStringLiteral("visible")) == QLatin1String("s");
                f->TipoNo = c.attribute(QStringLiteral("tpnode"));
                for (const QString &v : nfeValoresDoEnum(c.attribute(QStringLiteral("enum"))))
                    f->AdicionarValoresPermitidos(v);
                f->Dica = c.attribute(QStringLiteral("dica"));
                f->DisplayLabel = c.attribute(QStringLiteral("display"));
                f->Rec = c.attribute(QStringLiteral("rec"));
            }
        if (filhos.size() < 2)
            throw EfdDataSetLoadTemplateException::CreateFmt(QStringLiteral("Erro no arquivo %s ."), {m_dicionario},
                                                             DiretorioLogErro);
        const cv::xml::Node elo = filhos.at(1);
        parte->NomeParteMestre = elo.attribute(QStringLiteral("mastersource"));
        parte->CampoMestre = elo.attribute(QStringLiteral("masterfield"));
        parte->CampoChave = elo.attribute(QStringLiteral("keyfield"));
        parte->finish();
        // Invisible fields (handles, keys, what no writer names) are never written.
        for (int i = 0; i < parte->xsdFieldCount(); ++i)
            if (auto *pf = parte->xsdField(i)->field())
                pf->setVisible(parte->xsdField(i)->Visivel);
        TXmlDataSetNFe *p = parte.get();
        p->beforeInsert = [this, p](cv::data::ClientDataSet &) { AntesDeIncluir(p); };
        p->onNewRecord = [this, p](cv::data::ClientDataSet &) { AposIncluir(p); };
        p->beforePost = [this, p](cv::data::ClientDataSet &) { ValidarRegistro(p); };
        if (!m_porNome.contains(p->objectName()))   // the first of a name, as listed
            m_porNome.insert(p->objectName(), p);
        auto &daParte = m_camposDaParte[p];
        for (int i = 0; i < p->xsdFieldCount(); ++i) {
            // By the name as written and lower-cased: most callers ask with the dictionary's case.
            for (const QString &chave : {p->xsdField(i)->name(), p->xsdField(i)->name().toLower()}) {
                daParte.insert(chave, p->xsdField(i));
                if (!m_campos.contains(chave))
                    m_campos.insert(chave, p->xsdField(i));
            }
        }
        m_partes.push_back(std::move(parte));
    }
    if (m_mestreDetalhe)
        SetMestreDetalhe(true);
}

void TfdXMLDataSetNFe::SetMestreDetalhe(bool ligado)
{
    m_mestreDetalhe = ligado;
    for (const auto &p : m_partes) {
        if (p->NomeParteMestre.isEmpty())
            continue;
        if (ligado) {
            TXmlDataSetNFe *mestre = Parte(p->NomeParteMestre);
            if (p->masterSource() == mestre)
                continue;
            p->setIndexFieldNames(p->CampoChave);
            p->setMasterSource(mestre->FonteDados(), p->CampoMestre);
        } else if (p->masterSource()) {
            p->setMasterSource(nullptr, QString());
            p->setIndexFieldNames(QString());
        }
    }
}

TXmlDataSetNFe *TfdXMLDataSetNFe::Parte(const QString &nome) const
{
    const QString n = nome.toUpper();
    if (TXmlDataSetNFe *p = m_porNome.value(n))
        return p;
    throw EfdDataSetException::CreateFmt(QStringLiteral("Parte %s não encontrada."), {n}, DiretorioLogErro);
}

TfdNFeXMLField *TfdXMLDataSetNFe::Campo(const QString &nome) const
{
    if (XsdField *f = m_campos.value(nome))
        return f;
    if (XsdField *f = m_campos.value(nome.toLower()))
        return f;
    throw EfdDataSetFieldNotFoundException::CreateFmt(QStringLiteral("Campo %s não encontrado"), {nome},
                                                      DiretorioLogErro);
}

TfdNFeXMLField *TfdXMLDataSetNFe::campoDaParte(const TXmlDataSetNFe *parte, const QString &campo) const
{
    const auto i = m_camposDaParte.constFind(parte);
    if (i != m_camposDaParte.constEnd()) {
        if (XsdField *f = i->value(campo))
            return f;
        if (XsdField *f = i->value(campo.toLower()))
            return f;
    }
    throw EfdDataSetFieldNotFoundException::CreateFmt(QStringLiteral("Campo %s não encontrado"), {campo},
                                                      DiretorioLogErro);
}

void TfdXMLDataSetNFe::DefinirTexto(TfdNFeXMLField *campo, const QString &texto)
{
    campo->field()->setAsString(campo->size() > 0 ? texto.left(campo->size()) : texto);
}

void TfdXMLDataSetNFe::IncluirParte(const QString &nome)
{
    TXmlDataSetNFe *p = Parte(nome);
    if (nfeEditando(p)) {
        if (ParteTemConteudo(p))
            p->post();
        else
            p->cancel();
    }
    p->append();
}

void TfdXMLDataSetNFe::SalvarParte(const QString &nome)
{
    TXmlDataSetNFe *p = Parte(nome);
    if (nfeEditando(p))
        p->post();
}

bool TfdXMLDataSetNFe::ParteTemConteudo(const TXmlDataSetNFe *parte) const
{
    if (parte->isEmpty() && !nfeEditando(parte))
        return false;
    for (int i = 0; i < parte->xsdFieldCount(); ++i) {
        const XsdField *f = parte->xsdField(i);
        if (!f->Visivel || !f->field() || f->field()->isNull() || f->field()->asString().isEmpty())
            continue;
        if (f->name().compare(QLatin1String("handle"), Qt::CaseInsensitive) == 0
            || f->name().compare(parte->CampoMestre, Qt::CaseInsensitive) == 0)
            continue;
        return true;
    }
    return false;
}

int TfdXMLDataSetNFe::ProximoHandle(const TXmlDataSetNFe *parte, bool incrementar)
{
    int &n = m_contadores[parte->objectName()];
    if (incrementar)
        ++n;
    return n;
}

void TfdXMLDataSetNFe::AntesDeIncluir(TXmlDataSetNFe *parte)
{
    if (nfeEditando(parte) && !ParteTemConteudo(parte))
        parte->cancel();
}

void TfdXMLDataSetNFe::AposIncluir(TXmlDataSetNFe *parte)
{
    if (auto *h = parte->findField(QStringLiteral("handle")))
        h->setAsString(QString::number(ProximoHandle(parte, true)));
    if (!parte->NomeParteMestre.isEmpty() && !parte->CampoChave.isEmpty()) {
        TXmlDataSetNFe *mestre = Parte(parte->NomeParteMestre);
        if (auto *k = parte->findField(parte->CampoChave))
            k->setAsString(mestre->texto(parte->CampoMestre));
    }
}

void TfdXMLDataSetNFe::ValidarRegistro(TXmlDataSetNFe *parte)
{
    for (int i = 0; i < parte->xsdFieldCount(); ++i) {
        const XsdField *f = parte->xsdField(i);
        if (!f->field())
            continue;
        const QString dica = f->Dica.isEmpty() ? QString() : QStringLiteral(" Dica: ") + f->Dica;
        const QString valor = f->field()->isNull() ? QString() : f->field()->asString();
        const QString rotulo = f->field()->displayLabel();
        if (valor.trimmed().isEmpty() && f->Requerido)
            throw EfdDataSetException::CreateFmt(QStringLiteral("O Campo [%s] referente a [%s] deve ser preenchido.%s"),
                                                 {f->name(), rotulo, dica}, DiretorioLogErro);
        const QStringList &permitidos = f->ListaDeValoresPermitidos();
        if (!permitidos.isEmpty() && !valor.isEmpty() && !permitidos.contains(valor, Qt::CaseInsensitive))
            throw EfdDataSetException::CreateFmt(QStringLiteral("Conteúdo %s é inválido para o campo %s [%s].%s"),
                                                 {valor, f->name(), rotulo, dica});
    }
}

void TfdXMLDataSetNFe::LimparPartes()
{
    for (const auto &p : m_partes) {
        if (nfeEditando(p.get()))
            p->cancel();
    }
    // Details follow their masters; emptied without them, each part is cleared whole.
    const bool md = m_mestreDetalhe;
    SetMestreDetalhe(false);
    for (const auto &p : m_partes) {
        p->emptyDataSet();
        if (!p->isEmpty())
            throw EfdDataSetException::CreateFmt(QStringLiteral("Erro ao Liberar memória para próxima NFe em (%s) "),
                                                 {p->objectName()}, DiretorioLogErro);
    }
    SetMestreDetalhe(md);
}

QString TfdXMLDataSetNFe::ConverterCampo(const TfdNFeXMLField *campo) const
{
    const cv::data::Field *f = campo->field();
    const QString texto = f && !f->isNull() ? f->asString() : QString();
    if (!campo->Visivel || texto.toUpper() == QLatin1String("NULL"))
        return {};
    if (!campo->GeraTagVazia && texto.isEmpty())
        return {};
    const QString tag = campo->name().section(QLatin1Char('_'), 0, 0);
    if (campo->TipoNo == QLatin1String("elemento"))
        return QLatin1Char('<') + tag + QLatin1Char('>') + nfeEscapar(texto, false) + QLatin1String("</") + tag
               + QLatin1Char('>');
    return tag + QLatin1String("=\"") + nfeEscapar(texto, true) + QLatin1Char('"');
}

QString TfdXMLDataSetNFe::ConverterCampoDaParte(const TXmlDataSetNFe *parte, const QString &campo) const
{
    return ConverterCampo(campoDaParte(parte, campo));
}

QString TfdXMLDataSetNFe::ConverterCamposDaParte(const TXmlDataSetNFe *parte, const QStringList &campos) const
{
    QString out;
    for (const QString &c : campos)
        out += ConverterCampoDaParte(parte, c);
    return out;
}

QString TfdXMLDataSetNFe::ConverterParte(const TXmlDataSetNFe *parte) const
{
    if (parte->isEmpty() && !nfeEditando(parte))
        return {};
    bool algum = false;
    for (int i = 0; i < parte->xsdFieldCount() && !algum; ++i) {
        const XsdField *f = parte->xsdField(i);
        algum = f->Visivel && f->field() && !f->field()->isNull() && !f->field()->asString().isEmpty();
    }
    if (!algum)
        return {};
    QString out;
    for (int i = 0; i < parte->xsdFieldCount(); ++i)
        out += ConverterCampo(parte->xsdField(i));
    return parte->TagXml.isEmpty() ? out : nfeSempre(parte->TagXml, out);
}

QString TfdXMLDataSetNFe::ConverterTemplate(const QString &modelo) const
{
    QString out, coletado;
    bool dentro = false;
    for (QChar c : modelo) {
        if (c == QLatin1Char(')')) {
            if (!coletado.isEmpty()) {
                const TXmlDataSetNFe *p = Parte(coletado.left(1));
                const QString campo = coletado.mid(1).left(100);
                out += campo == QLatin1String("*") ? ConverterParte(p) : ConverterCampoDaParte(p, campo);
            }
            coletado.clear();
            dentro = false;
        } else if (c == QLatin1Char('@')) {
            dentro = true;
        } else if (c == QLatin1Char('(')) {
        } else if (dentro) {
            coletado += c;
        } else {
            out += c;
        }
    }
    return out;
}

// --- document ----------------------------------------------------------------------------------

TfdNFeCustomDataSet::TfdNFeCustomDataSet() { SetMestreDetalhe(true); }

void TfdNFeCustomDataSet::CriarPartes()
{
    TfdXMLDataSetNFe::CriarPartes();
    SetMestreDetalhe(true);
    for (int i = 0; i < 26; ++i)
        m_letras[i] = Parte(QString(QChar(QLatin1Char(char('A' + i)))));
    m_listaNFe.clear();
    m_listaItem.clear();
    for (const QString &n : AddDataSetsListaNFE())
        m_listaNFe << Parte(n);
    for (const QString &n : AddDataSetsListaItemNFe())
        m_listaItem << Parte(n);
}

void TfdNFeCustomDataSet::checarDicionario() const
{
    if (XMLDicionario().isEmpty())
        throw EfdNfeDataSetConfigException(QStringLiteral("Arquivo Estrutura do XML não configurado."),
                                           DiretorioLogErro);
}

void TfdNFeCustomDataSet::Incluir()
{
    try {
        LimparPartes();
        State = DataSetState::Insert;
        StateItem = DataSetState::Browse;
        for (TXmlDataSetNFe *p : m_listaNFe)
            p->append();
    } catch (const EfdNFeDataSetException &) {
        State = DataSetState::Browse;
        throw;
    }
}

void TfdNFeCustomDataSet::IncluirItem()
{
    if (StateItem == DataSetState::Edit || StateItem == DataSetState::Insert)
        throw EfdNFeDataSetException(QStringLiteral("Item não salvo"), DiretorioLogErro);
    try {
        for (TXmlDataSetNFe *p : m_listaItem)
            p->append();
    } catch (const EfdDataSetException &e) {
        throw EfdNFeDataSetException(e.message());
    }
    StateItem = DataSetState::Insert;
}

void TfdNFeCustomDataSet::SalvarItem()
{
    checarDicionario();
    for (TXmlDataSetNFe *p : m_listaItem)
        if (nfeEditando(p))
            p->post();
    StateItem = DataSetState::Browse;
}

void TfdNFeCustomDataSet::Salvar()
{
    checarDicionario();
    try {
        SalvarItem();
        for (TXmlDataSetNFe *p : m_listaNFe)
            if (nfeEditando(p)) {
                p->post();
                p->first();
            }
        LoteNFe << ConverterAuto();
    } catch (const EfdDataSetException &e) {
        throw EfdNFeDataSetException(e.message(), DiretorioLogErro);
    }
    State = DataSetState::Browse;
}

// --- layout 3.10 -------------------------------------------------------------------------------

QStringList TfdDS_pl008a::AddDataSetsListaNFE() const
{
    return {"A", "B", "C", "D", "E", "F", "G", "AUTXML", "X", "W", "Y", "Z", "REBOQUE", "VOL", "LACRE", "PROCREF",
            "OBSCONT", "MANAGER", "CANA"};
}

QStringList TfdDS_pl008a::AddDataSetsListaItemNFe() const
{
    return {"H", "I", "NVE", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "UB", "V", "DI", "ADI",
            "DETEXPORT", "EXPORTIND", "L1", "L2"};
}

QString TfdDS_pl008a::ConverterAuto()
{
    SetMestreDetalhe(true);
    QString out = ConvPartA();
    out += ConvPartB();
    out += ConvPartC();
    out += ConvPartD();
    out += ConvPartE();
    out += ConvPartF();
    out += ConvPartG();
    out += ConvAutXML();
    out += ConvPartItens();
    out += ConvPartW();
    out += ConvPartX();
    out += ConvPartY();
    out += ConvPartZ();
    return out + QLatin1String("</infNFe>");
}

QString TfdDS_pl008a::registro(QChar parte, const QString &tag)
{
    letra(parte)->TagXml = tag;
    return ConverterParte(letra(parte));
}

QString TfdDS_pl008a::todos(const QString &parte, const QString &tag)
{
    TXmlDataSetNFe *p = Parte(parte);
    if (!tag.isNull())
        p->TagXml = tag;
    QString out;
    for (p->first(); !p->eof(); p->next())
        out += ConverterParte(p);
    return out;
}

QString TfdDS_pl008a::ConvPartA()
{
    TXmlDataSetNFe *a = letra(QLatin1Char('A')), *b = letra(QLatin1Char('B'));
    b->first();
    if (!nfeEditando(a))
        a->edit();
    const QString chave = GeraChaveNFe(Campo("dhEmi_B09")->field()->asString(), Campo("cUF_B02")->field()->asString(),
                                       Campo("CNPJ_C02")->field()->asString(), Campo("mod_B06")->field()->asString(),
                                       Campo("serie_B07")->field()->asString(), Campo("nNF_B08")->field()->asString(),
                                       Campo("tpEmis_B22")->field()->asString(), Campo("cNF_B03")->field()->asString());
    campoDaParte(a, "Id_A03")->field()->setAsString(QStringLiteral("NFe") + chave);
    a->post();
    if (!nfeEditando(b))
        b->edit();
    auto *cnf = campoDaParte(b, "cNF_B03")->field();
    cnf->setAsString(cnf->asString().rightJustified(8, QLatin1Char('0')));
    campoDaParte(b, "cDV_B23")->field()->setAsString(chave.right(1));
    b->post();
    return QStringLiteral("<infNFe %1 %2>").arg(ConverterCampoDaParte(a, "Id_A03"), ConverterCampoDaParte(a, "versao_A02"));
}

QString TfdDS_pl008a::ConvPartB()
{
    TXmlDataSetNFe *b = letra(QLatin1Char('B'));
    if (b->isEmpty())
        throw EfdNFeDataSetException(
            QStringLiteral("Parte B - Identificaçãcão da Nota Fiscal eletrônica não foi preenchida."), DiretorioLogErro);
    return QLatin1String("<ide>")
           + ConverterCamposDaParte(b, {"cUF_B02", "cNF_B03", "natOp_B04", "indPag_B05", "mod_B06", "serie_B07",
                                        "nNF_B08", "dhEmi_B09", "dhSaiEnt_B10", "tpNF_B11", "idDest_B11a", "cMunFG_B12"})
           + ConverterCamposDaParte(b, {"tpImp_B21", "tpEmis_B22", "cDV_B23", "tpAmb_B24", "finNFe_B25",
                                        "indFinal_B25a", "indPres_B25b", "procEmi_B26", "verProc_B27", "dhCont_B28",
                                        "xJust_B29"})
           + ConvPartRef() + QLatin1String("</ide>");
}

QString TfdDS_pl008a::ConvPartRef()
{
    TXmlDataSetNFe *r = Parte("NREF");
    QString out;
    for (r->first(); !r->eof(); r->next()) {
        QString ref;
        if (!r->texto("refNFe_BA02").isEmpty())
            ref = ConverterCampoDaParte(r, "refNFe_BA02");
        if (ref.isEmpty())
            ref = nfeEnvolver("refNF", ConverterCamposDaParte(r, {"cUF_BA04", "AAMM_BA05", "CNPJ_BA06", "mod_BA07",
                                                                  "serie_BA08", "nNF_BA09"}));
        if (ref.isEmpty())
            ref = nfeEnvolver("refNFP", ConverterCamposDaParte(r, {"cUF_BA11", "AAMM_BA12", "CNPJ_BA13", "CPF_BA14",
                                                                   "IE_BA15", "mod_BA16", "serie_BA17", "nNF_BA18"}));
        if (ref.isEmpty())
            ref = ConverterCampoDaParte(r, "refCTe_BA19");
        if (ref.isEmpty())
            ref = nfeEnvolver("refECF", ConverterCamposDaParte(r, {"mod_BA21", "nECF_BA22", "nCOO_BA23"}));
        if (!ref.isEmpty())
            out += nfeSempre("NFref", ref);
    }
    return out;
}

QString TfdDS_pl008a::ConvPartC()
{
    TXmlDataSetNFe *c = letra(QLatin1Char('C'));
    return QLatin1String("<emit>") + ConverterCamposDaParte(c, {"CNPJ_C02", "CPF_C02a", "xNome_C03", "xFant_C04"})
           + nfeSempre("enderEmit", ConverterCamposDaParte(c, {"xLgr_C06", "nro_C07", "xCpl_C08", "xBairro_C09",
                                                              "cMun_C10", "xMun_C11", "UF_C12", "CEP_C13", "cPais_C14",
                                                              "xPais_C15", "fone_C16"}))
           + ConverterCamposDaParte(c, {"IE_C17", "IEST_C18", "IM_C19", "CNAE_C20", "CRT_C21"}) + QLatin1String("</emit>");
}

QString TfdDS_pl008a::ConvPartD()
{
    letra(QLatin1Char('D'))->TagXml = QStringLiteral("avulsa");
    return ConverterTemplate(QStringLiteral("@d(*)"));
}

QString TfdDS_pl008a::ConvPartE()
{
    TXmlDataSetNFe *e = letra(QLatin1Char('E'));
    return QLatin1String("<dest>") + ConverterCamposDaParte(e, {"CNPJ_E02", "CPF_E03", "idEstrangeiro_E03a", "xNome_E04"})
           + nfeSempre("enderDest", ConverterCamposDaParte(e, {"xLgr_E06", "nro_E07", "xCpl_E08", "xBairro_E09",
                                                              "cMun_E10", "xMun_E11", "UF_E12", "CEP_E13", "cPais_E14",
                                                              "xPais_E15", "fone_E16"}))
           + ConverterCamposDaParte(e, {"indIEDest_E16a", "IE_E17", "ISUF_E18", "IM_E18a", "email_E19"})
           + QLatin1String("</dest>");
}

QString TfdDS_pl008a::ConvPartF() { return registro(QLatin1Char('F'), QStringLiteral("retirada")); }

QString TfdDS_pl008a::ConvPartG() { return registro(QLatin1Char('G'), QStringLiteral("entrega")); }

QString TfdDS_pl008a::ConvAutXML() { return todos("AUTXML", "autXML"); }

QString TfdDS_pl008a::ConvPartItens()
{
    TXmlDataSetNFe *h = letra(QLatin1Char('H'));
    QString out;
    for (h->first(); !h->eof(); h->next()) {
        out += ConverterTemplate(QStringLiteral("<det @h(nItem_H02)>"));
        out += ConvPartI();
        out += QLatin1String("<imposto>");
        out += ConvPartM() + ConvPartN() + ConvPartO() + ConvPartP() + ConvPartU() + ConvPartQ() + ConvPartR()
               + ConvPartS() + ConvPartT();
        out += QLatin1String("</imposto>");
        out += ConvPartUB() + ConvPartV() + QLatin1String("</det>");
    }
    return out;
}

QString TfdDS_pl008a::ConvPartI()
{
    TXmlDataSetNFe *i = letra(QLatin1Char('I'));
    return QLatin1String("<prod>") + ConverterCamposDaParte(i, {"cProd_I02", "cEAN_I03", "xProd_I04", "NCM_I05"})
           + ConvPartNVE()
           + ConverterCamposDaParte(i, {"EXTIPI_I06", "CFOP_I08", "uCom_I09", "qCom_I10", "vUnCom_I10a", "vProd_I11",
                                        "cEANTrib_I12", "uTrib_I13", "qTrib_I14", "vUnTrib_I14a", "vFrete_I15",
                                        "vSeg_I16", "vDesc_I17", "vOutro_I17a", "indTot_I17b"})
           + ConvPartDI() + ConvDetExport() + ConverterCamposDaParte(i, {"xPed_I60", "nItemPed_I61", "nFCI_I70"})
           + ConvPartJ() + ConvPartK() + ConvPartL() + ConvPartL1() + ConvPartL2() + QLatin1String("</prod>");
}

QString TfdDS_pl008a::ConvPartNVE()
{
    TXmlDataSetNFe *p = Parte("NVE");
    QString out;
    for (p->first(); !p->eof(); p->next())
        if (!p->texto("NVE_105a").isEmpty())
            out += ConverterCampoDaParte(p, "NVE_105a");
    return out;
}

QString TfdDS_pl008a::ConvPartDI()
{
    TXmlDataSetNFe *p = Parte("DI");
    p->TagXml.clear();
    QString out;
    for (p->first(); !p->eof(); p->next()) {
        const QString di = ConverterParte(p);
        if (!di.isEmpty())
            out += nfeSempre("DI", di + ConvPartAdi());
    }
    return out;
}

QString TfdDS_pl008a::ConvPartAdi() { return todos("ADI", "adi"); }

QString TfdDS_pl008a::ConvDetExport()
{
    TXmlDataSetNFe *d = Parte("DETEXPORT"), *e = Parte("EXPORTIND");
    e->TagXml = QStringLiteral("exportInd");
    d->TagXml.clear();
    QString out;
    for (d->first(); !d->eof(); d->next())
        out += nfeEnvolver("detExport", ConverterParte(d) + ConverterParte(e));
    return out;
}

QString TfdDS_pl008a::ConvPartJ() { return registro(QLatin1Char('J'), QStringLiteral("veicProd")); }

QString TfdDS_pl008a::ConvPartK() { return todos("K", "med"); }
QString TfdDS_pl008a::ConvPartL() { return todos("L", "arma"); }

QString TfdDS_pl008a::ConvPartL1()
{
    TXmlDataSetNFe *p = Parte("L1");
    return nfeEnvolver("comb", ConverterCamposDaParte(p, {"cProdANP_LA02", "pMixGN_LA03", "CODIF_LA04", "qTemp_LA05",
                                                          "UFCons_LA06"})
                                   + nfeEnvolver("CIDE", ConverterCamposDaParte(p, {"qBCProd_LA08", "vAliqProd_LA09",
                                                                                    "vCIDE_LA10"})));
}

QString TfdDS_pl008a::ConvPartL2()
{
    TXmlDataSetNFe *p = Parte("L2");
    return p->texto("nRECOPI_LB01").isEmpty() ? QString() : ConverterCampoDaParte(p, "nRECOPI_LB01");
}

QString TfdDS_pl008a::ConvPartM() { return ConverterCampoDaParte(letra(QLatin1Char('M')), "vTotTrib_M02"); }

namespace {

struct NfeGrupoIcms
{
    const char *codigo;
    const char *elemento;
    QStringList campos;
};

const QStringList kNfeIcmsStCampos = {"modBCST_N18", "pMVAST_N19", "pRedBCST_N20", "vBCST_N21", "pICMSST_N22",
                                      "vICMSST_N23"};

const std::vector<NfeGrupoIcms> &nfeGruposCst310()
{
    static const std::vector<NfeGrupoIcms> g = {
        {"00", "ICMS00", {"orig_N11", "CST_N12", "modBC_N13", "vBC_N15", "pICMS_N16", "vICMS_N17"}},
        {"10", "ICMS10", QStringList{"orig_N11", "CST_N12", "modBC_N13", "vBC_N15", "pICMS_N16", "vICMS_N17"} + kNfeIcmsStCampos},
        {"20", "ICMS20", {"orig_N11", "CST_N12", "modBC_N13", "pRedBC_N14", "vBC_N15", "pICMS_N16", "vICMS_N17",
                          "vICMSDeson_N27a", "motDesICMS_N28"}},
        {"30", "ICMS30", QStringList{"orig_N11", "CST_N12"} + kNfeIcmsStCampos + QStringList{"vICMSDeson_N27a", "motDesICMS_N28"}},
        {"40", "ICMS40", {"orig_N11", "CST_N12", "vICMS_N17", "vICMSDeson_N27a", "motDesICMS_N28"}},
        {"41", "ICMS40", {"orig_N11", "CST_N12", "vICMS_N17", "vICMSDeson_N27a", "motDesICMS_N28"}},
        {"50", "ICMS40", {"orig_N11", "CST_N12", "vICMS_N17", "vICMSDeson_N27a", "motDesICMS_N28"}},
        {"51", "ICMS51", {"orig_N11", "CST_N12", "modBC_N13", "pRedBC_N14", "vBC_N15", "pICMS_N16", "vICMSOp_N16a",
                          "pDif_N16b", "vICMSDif_N16c", "vICMS_N17"}},
        {"60", "ICMS60", {"orig_N11", "CST_N12", "vBCSTRet_N26", "vICMSSTRet_N27"}},
        {"70", "ICMS70", QStringList{"orig_N11", "CST_N12", "modBC_N13", "pRedBC_N14", "vBC_N15", "pICMS_N16",
                                     "vICMS_N17"} + kNfeIcmsStCampos + QStringList{"vICMSDeson_N27a", "motDesICMS_N28"}},
        {"90", "ICMS90", QStringList{"orig_N11", "CST_N12", "modBC_N13", "vBC_N15", "pRedBC_N14", "pICMS_N16",
                                     "vICMS_N17"} + kNfeIcmsStCampos + QStringList{"vICMSDeson_N27a", "motDesICMS_N28"}},
    };
    return g;
}

const std::vector<NfeGrupoIcms> &nfeGruposCsosn()
{
    static const std::vector<NfeGrupoIcms> g = {
        {"101", "ICMSSN101", {"orig_N11", "CSOSN_N12a", "pCredSN_N29", "vCredICMSSN_N30"}},
        {"102", "ICMSSN102", {"orig_N11", "CSOSN_N12a"}},
        {"103", "ICMSSN102", {"orig_N11", "CSOSN_N12a"}},
        {"300", "ICMSSN102", {"orig_N11", "CSOSN_N12a"}},
        {"400", "ICMSSN102", {"orig_N11", "CSOSN_N12a"}},
        {"201", "ICMSSN201", QStringList{"orig_N11", "CSOSN_N12a"} + kNfeIcmsStCampos + QStringList{"pCredSN_N29", "vCredICMSSN_N30"}},
        {"202", "ICMSSN202", QStringList{"orig_N11", "CSOSN_N12a"} + kNfeIcmsStCampos},
        {"203", "ICMSSN202", QStringList{"orig_N11", "CSOSN_N12a"} + kNfeIcmsStCampos},
        {"500", "ICMSSN500", {"orig_N11", "CSOSN_N12a", "vBCSTRet_N26", "vICMSSTRet_N27"}},
        {"900", "ICMSSN900", QStringList{"orig_N11", "CSOSN_N12a", "modBC_N13", "vBC_N15", "pRedBC_N14", "pICMS_N16",
                                         "vICMS_N17"} + kNfeIcmsStCampos + QStringList{"pCredSN_N29", "vCredICMSSN_N30"}},
    };
    return g;
}

const NfeGrupoIcms *nfeGrupoDe(const std::vector<NfeGrupoIcms> &grupos, const QString &codigo)
{
    for (const NfeGrupoIcms &g : grupos)
        if (codigo == QLatin1String(g.codigo))
            return &g;
    return nullptr;
}

}  // namespace

QString TfdDS_pl008a::ConvPartN()
{
    TXmlDataSetNFe *n = letra(QLatin1Char('N'));
    const QString cst = n->texto("CST_N12");
    QString out;
    if (const NfeGrupoIcms *g = nfeGrupoDe(nfeGruposCst310(), cst)) {
        if (cst == QLatin1String("41")
            && !(n->texto("vBCSTRet_N26").isEmpty() && n->texto("vICMSSTRet_N27").isEmpty()
                 && n->texto("vBCSTDest_N31").isEmpty()))
            out = nfeSempre("ICMSST", ConverterCamposDaParte(n, {"orig_N11", "CST_N12", "vBCSTRet_N26", "vICMSSTRet_N27",
                                                                 "vBCSTDest_N31", "vICMSSTDest_N32"}));
        else
            out = nfeSempre(QLatin1String(g->elemento), ConverterCamposDaParte(n, g->campos));
    }
    if ((cst == QLatin1String("10") || cst == QLatin1String("90")) && !n->texto("UFST_N24").isEmpty())
        out = nfeSempre("ICMSPart",
                        ConverterCamposDaParte(n, QStringList{"orig_N11", "CST_N12", "modBC_N13", "vBC_N15", "pRedBC_N14",
                                                              "pICMS_N16", "vICMS_N17"}
                                                      + kNfeIcmsStCampos + QStringList{"pBCOp_N25", "UFST_N24"}));
    if (const NfeGrupoIcms *g = nfeGrupoDe(nfeGruposCsosn(), n->texto("CSOSN_N12a")))
        out = nfeSempre(QLatin1String(g->elemento), ConverterCamposDaParte(n, g->campos));
    return nfeEnvolver("ICMS", out);
}

QString TfdDS_pl008a::ConvPartO()
{
    TXmlDataSetNFe *o = letra(QLatin1Char('O'));
    static const QStringList tributados = {"00", "49", "50", "99"};
    static const QStringList naoTributados = {"01", "02", "03", "04", "05", "51", "52", "53", "54", "55"};
    const QString cst = o->texto("CST_O09");
    const QString cabeca = ConverterCamposDaParte(o, {"clEnq_O02", "CNPJProd_O03", "cSelo_O04", "qSelo_O05", "cEnq_O06"});
    if (tributados.contains(cst))
        return nfeSempre("IPI", cabeca + nfeSempre("IPITrib", ConverterCamposDaParte(o, {"CST_O09", "vBC_O10", "pIPI_O13",
                                                                                         "qUnid_O11", "vUnid_O12",
                                                                                         "vIPI_O14"})));
    if (naoTributados.contains(cst))
        return nfeSempre("IPI", cabeca + nfeSempre("IPINT", ConverterCampoDaParte(o, "CST_O09")));
    return {};
}

QString TfdDS_pl008a::ConvPartP() { return registro(QLatin1Char('P'), QStringLiteral("II")); }
QString TfdDS_pl008a::ConvPartR() { return registro(QLatin1Char('R'), QStringLiteral("PISST")); }
QString TfdDS_pl008a::ConvPartT() { return registro(QLatin1Char('T'), QStringLiteral("COFINSST")); }
QString TfdDS_pl008a::ConvPartU() { return registro(QLatin1Char('U'), QStringLiteral("ISSQN")); }

// The 33 codes: 1-2 by rate, 3 by quantity, 4-9 not taxed, the rest other operations.
QString TfdDS_pl008a::pisCofins(QChar letra_, const QString &grupo)
{
    static const QStringList codigos = {"01", "02", "03", "04", "05", "06", "07", "08", "09", "49", "50",
                                        "51", "52", "53", "54", "55", "56", "60", "61", "62", "63", "64",
                                        "65", "66", "67", "70", "71", "72", "73", "74", "75", "98", "99"};
    const QChar l = letra_.toLower();
    const bool pis = grupo == QLatin1String("PIS");
    const QString cst = letra(letra_)->texto(pis ? "CST_Q06" : "CST_S06");
    const int pos = int(codigos.indexOf(cst)) + 1;
    auto t = [&](const char *modelo) {
        return ConverterTemplate(QString::fromLatin1(modelo).replace(QLatin1Char('#'), l));
    };
    QString dentro;
    if (pis) {
        if (pos >= 1 && pos <= 2)
            dentro = t("<PISAliq>@#(CST_Q06)@#(VBC_Q07)@#(PPIS_Q08)@#(VPIS_Q09)</PISAliq>");
        else if (pos == 3)
            dentro = t("<PISQtde>@#(CST_Q06)@#(QBCPROD_Q10)@#(VALIQPROD_Q11)@#(VPIS_Q09)</PISQtde>");
        else if (pos >= 4 && pos <= 9)
            dentro = t("<PISNT>@#(CST_Q06)</PISNT>");
        else if (pos >= 10)
            dentro = t("<PISOutr>@#(CST_Q06)@#(VBC_Q07)@#(PPIS_Q08)@#(QBCPROD_Q10)@#(VALIQPROD_Q11)@#(VPIS_Q09)</PISOutr>");
    } else {
        if (pos >= 1 && pos <= 2)
            dentro = t("<COFINSAliq>@#(CST_S06)@#(VBC_S07)@#(PCOFINS_S08)@#(VCOFINS_S11)</COFINSAliq>");
        else if (pos == 3)
            dentro = t("<COFINSQtde>@#(CST_S06)@#(QBCPROD_S09)@#(VALIQPROD_S10)@#(VCOFINS_S11)</COFINSQtde>");
        else if (pos >= 4 && pos <= 9)
            dentro = t("<COFINSNT>@#(CST_S06)</COFINSNT>");
        else if (pos >= 10)
            dentro = t("<COFINSOutr>@#(CST_S06)@#(VBC_S07)@#(PCOFINS_S08)@#(QBCPROD_S09)@#(VALIQPROD_S10)@#(VCOFINS_S11)"
                       "</COFINSOutr>");
    }
    return nfeSempre(grupo, dentro);
}

QString TfdDS_pl008a::ConvPartQ() { return pisCofins(QLatin1Char('Q'), QStringLiteral("PIS")); }
QString TfdDS_pl008a::ConvPartS() { return pisCofins(QLatin1Char('S'), QStringLiteral("COFINS")); }

QString TfdDS_pl008a::ConvPartUB()
{
    TXmlDataSetNFe *p = Parte("UB");
    return nfeEnvolver("impostoDevol", ConverterCampoDaParte(p, "pDevol_UA02")
                                           + nfeEnvolver("IPI", ConverterCampoDaParte(p, "vIPIDevol_UA04")));
}

QString TfdDS_pl008a::ConvPartV() { return ConverterParte(letra(QLatin1Char('V'))); }

QString TfdDS_pl008a::ConvPartW()
{
    QString issqn, ret;
    for (const char *c : {"vServ_W18", "vBC_W19", "vISS_W20", "vPIS_W21", "vCOFINS_W22", "dCompet_W22a",
                          "vDeducao_W22b", "vOutro_W22c", "vDescIncond_W22d", "vDescCond_W22e", "vISSRet_W22f",
                          "cRegTrib_W22g"})
        issqn += ConverterCampo(Campo(QLatin1String(c)));
    for (const char *c : {"vRetPIS_W24", "vRetCOFINS_W25", "vRetCSLL_W26", "vBCIRRF_W27", "vIRRF_W28",
                          "vBCRetPrev_W29", "vRetPrev_W30"})
        ret += ConverterCampo(Campo(QLatin1String(c)));
    return ConverterTemplate(QStringLiteral(
               "<total><ICMSTot>@w(vBC_W03)@w(vICMS_W04)@w(vICMSDeson_W04a)@w(vBCST_W05)@w(vST_W06)@w(vProd_W07)"
               "@w(vFrete_W08)@w(vSeg_W09)@w(vDesc_W10)@w(vII_W11)@w(vIPI_W12)@w(vPIS_W13)@w(vCOFINS_W14)"
               "@w(vOutro_W15)@w(vNF_W16)@w(vTotTrib_W16a)</ICMSTot>"))
           + nfeEnvolver("ISSQNtot", issqn) + nfeEnvolver("retTrib", ret) + QLatin1String("</total>");
}

QString TfdDS_pl008a::ConvPartX()
{
    QString out = ConverterTemplate(QStringLiteral("<transp>@x(modFrete_X02)"));
    out += nfeEnvolver("transporta", ConverterTemplate(QStringLiteral(
                                         "@x(CNPJ_X04)@x(CPF_X05)@x(xNome_X06)@x(IE_X07)@x(xEnder_X08)@x(xMun_X09)@x(UF_X10)")));
    out += nfeEnvolver("retTransp", ConverterTemplate(QStringLiteral(
                                        "@x(vServ_X12)@x(vBCRet_X13)@x(pICMSRet_X14)@x(vICMSRet_X15)@x(CFOP_X16)@x(cMunFG_X17)")));
    out += nfeEnvolver("veicTransp", ConverterTemplate(QStringLiteral("@x(placa_X19)@x(UF_X20)@x(RNTC_X21)")));
    out += todos("REBOQUE", "reboque");
    out += ConverterTemplate(QStringLiteral("@x(vagao_X25a)"));
    out += ConverterTemplate(QStringLiteral("@x(balsa_X25b)"));
    TXmlDataSetNFe *vol = Parte("VOL");
    vol->TagXml.clear();
    for (vol->first(); !vol->eof(); vol->next()) {
        QString v = ConverterParte(vol);
        if (!v.isEmpty())
            v += todos("LACRE", "lacres");
        out += nfeEnvolver("vol", v);
    }
    return out + QLatin1String("</transp>");
}

QString TfdDS_pl008a::ConvPartY()
{
    TXmlDataSetNFe *y = letra(QLatin1Char('Y')), *dup = Parte("DUP");
    QString out = nfeEnvolver("fat", ConverterCamposDaParte(y, {"nFat_Y03", "vOrig_Y04", "vDesc_Y05", "vLiq_Y06"}));
    for (dup->first(); !dup->eof(); dup->next())
        out += nfeEnvolver("dup", ConverterCamposDaParte(dup, {"nDup_Y08", "dVenc_Y09", "vDup_Y10"}));
    return nfeEnvolver("cobr", out);
}

QString TfdDS_pl008a::observacoes(const QString &parte, const QString &campo, const QString &texto, const QString &tag)
{
    TXmlDataSetNFe *p = Parte(parte);
    QString out;
    for (p->first(); !p->eof(); p->next()) {
        const QString c = ConverterCampoDaParte(p, campo), t = ConverterCampoDaParte(p, texto);
        if (!c.isEmpty() && !t.isEmpty())
            out += QStringLiteral("<%1 %2>%3</%1>").arg(tag, c, t);
    }
    return out;
}

QString TfdDS_pl008a::ConvObsCont() { return observacoes("OBSCONT", "xCampo_Z05", "xTexto_Z06", "obsCont"); }
QString TfdDS_pl008a::ConvObsFisco() { return observacoes("OBSFISCO", "xCampo_Z08", "xTexto_Z09", "obsFisco"); }

QString TfdDS_pl008a::ConvProcRef() { return todos("PROCREF", "procRef"); }

QString TfdDS_pl008a::ConvExporta()
{
    return nfeEnvolver("exporta",
                       ConverterTemplate(QStringLiteral("@z(UFSaidaPais_ZA02)@z(xLocExporta_ZA03)@z(xLocDespacho_ZA04)")));
}

QString TfdDS_pl008a::ConvCompra()
{
    return nfeEnvolver("compra", ConverterTemplate(QStringLiteral("@z(xNEmp_ZB02)@z(xPed_ZB03)@z(xCont_ZB04)")));
}

QString TfdDS_pl008a::ConvPartZ()
{
    return nfeEnvolver("infAdic", ConverterTemplate(QStringLiteral("@z(infAdFisco_Z02)@z(infCpl_Z03)")) + ConvObsCont()
                                      + ConvObsFisco() + ConvProcRef())
           + ConvExporta() + ConvCompra() + ConvCana();
}

QString TfdDS_pl008a::ConvCana()
{
    TXmlDataSetNFe *c = Parte("CANA"), *f = Parte("FORDIA");
    f->TagXml = QStringLiteral("forDia");
    QString dias;
    for (f->first(); !f->eof(); f->next()) {
        const QString q = ConverterCampoDaParte(f, "qtde_ZC06");
        if (!q.isEmpty())
            dias += QStringLiteral("<forDia %1>%2</forDia>").arg(ConverterCampoDaParte(f, "dia_ZC05"), q);
    }
    return nfeEnvolver("cana", ConverterCamposDaParte(c, {"safra_ZC02", "ref_ZC03"}) + dias
                                   + ConverterCamposDaParte(c, {"qTotMes_ZC07", "qTotAnt_ZC08", "qTotGer_ZC09"})
                                   + todos("DEDUC", "deduc")
                                   + ConverterCamposDaParte(c, {"vFor_ZC13", "vTotDed_ZC14", "vLiqFor_ZC15"}));
}

// --- component ---------------------------------------------------------------------------------

std::unique_ptr<TfdNFeCustomDataSet> CriarDocumentoNFe(TVersaoEsquema versao)
{
    switch (versao) {
    case TVersaoEsquema::pl_008a: return std::make_unique<TfdDS_pl008a>();
    case TVersaoEsquema::pl_008b: return std::make_unique<TfdDS_pl008b>();
    case TVersaoEsquema::pl_008c: return std::make_unique<TfdDS_pl008c>();
    case TVersaoEsquema::pl_008d: return std::make_unique<TfdDS_pl008d>();
    case TVersaoEsquema::pl_008e: return std::make_unique<TfdDS_pl008e>();
    case TVersaoEsquema::pl_008f: return std::make_unique<TfdDS_pl008f>();
    default:
        throw EfdNFeVersaoEsquemaException(QStringLiteral("Versão de esquema %1 ainda não suportada pelos datasets.")
                                               .arg(VersaoEsquemaToStr(versao)));
    }
}

TfdNFeDataSets::TfdNFeDataSets() : m_doc(std::make_unique<TfdDS_pl008a>()) {}

void TfdNFeDataSets::SetVersaoEsquema(TVersaoEsquema versao)
{
    auto novo = CriarDocumentoNFe(versao);
    m_versao = versao;
    m_doc = std::move(novo);
}

void TfdNFeDataSets::SetXMLDicionario(const QString &arquivo)
{
    SetVersaoEsquema(m_versao);
    m_doc->SetXMLDicionario(arquivo);
}

void TfdNFeDataSets::SetDiretorioLogErro(const QString &pasta)
{
    m_log = pasta;
    if (!pasta.isEmpty() && !QDir(pasta).exists())
        QDir().mkpath(pasta);
}

void TfdNFeDataSets::Incluir()
{
    m_doc->DiretorioLogErro = m_log;
    m_doc->Incluir();
}

void TfdNFeDataSets::Salvar()
{
    if (ValidaRegrasNegocioMorvo && Regras)
        Regras(*m_doc, 0, ExcecoesDeRegras);
    m_doc->Salvar();
    if (ValidaRegrasNegocio && Regras)
        Regras(*m_doc, 1, ExcecoesDeRegras);
}

QString PastaDoDicionario(TVersaoManual versao)
{
    switch (versao) {
    case TVersaoManual::vm30: return QStringLiteral("vm30");
    case TVersaoManual::vm40: return QStringLiteral("vm40");
    case TVersaoManual::vm50: return QStringLiteral("vm50");
    case TVersaoManual::vm50a: return QStringLiteral("vm50a");
    default: return QStringLiteral("vm202a");
    }
}

}  // namespace cv::fiscal::nfe
