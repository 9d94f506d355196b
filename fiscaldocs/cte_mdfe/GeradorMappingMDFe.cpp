/*
 * Builds the text of the MDF-e mapping file by walking the schema of each part in
 * partesDoMappingMDFe once and sorting the findings into lists. NumeracaoMDFe names the nodes
 * while PercursoDoEsquema walks, and GerarMappingMDFe reads the fields, groups and skipped
 * signatures only after percorrer. Configuration, commands and field names are gathered side by
 * side, because the file keeps them in separate blocks. The XPaths of the batch and modal parts
 * then check the alias table, and an alias with an unknown path raises instead of returning a
 * file.
 */
#include "fiscaldocs/cte_mdfe/GeradorMappingMDFe.h"

#include "fiscaldocs/cte_mdfe/ExcecoesMDFe.h"
#include "fiscaldocs/cte_mdfe/PercursoDoEsquema.h"

#include <QSet>

namespace cv::fiscal::mdfe {

namespace {

// Keeps what follows the last colon: "ds:Signature" gives "Signature", and a name without a prefix
// comes back whole.
QString localMDFe(const QString &nome) { return nome.section(QLatin1Char(':'), -1); }

// Only the package's own files (includes): the signature's schema is never walked.
void faltaNoEsquemaMDFe(const QString &mensagem) { throw EfdMDFeArquivoNaoEncontradoException(mensagem); }

// One walk of a part: its field lines (name=XPath), its repeating groups and the XPaths left out.
class NumeracaoMDFe : public RegraDeNumeracao
{
public:
    // `inicios`: the elements that start the numbering again at 1; `modal`: the name put
    // between tag and number (a modal part numbers from its root).
    NumeracaoMDFe(const DefinicoesDoEsquema &defs, QStringList inicios, QString modal)
        : m_percurso(defs, *this), m_inicios(std::move(inicios)), m_modal(std::move(modal))
    {
    }

    // Must run before ignorados, campos or grupos are read. A group met at several places stays
    // once, at its first position, so the commands follow the order of the walk.
    void percorrer(const QString &raiz)
    {
        m_percurso.percorrer(raiz);
        m_percurso.grupos.removeDuplicates();
    }
    const QStringList &campos() const { return m_percurso.campos; }
    const QStringList &grupos() const { return m_percurso.grupos; }
    // Filled by pulaReferencia during the walk, one entry for each signature reference met.
    QStringList ignorados;

private:
    // Returning true leaves the referenced element out, and its path is noted on the way: below
    // "enviMDFe/MDFe" that is "enviMDFe/MDFe/Signature", which ends up in IgnoredXPaths. The
    // prefix is dropped before comparing, since a schema may bind the signature's namespace to any
    // prefix.
    bool pulaReferencia(const QString &ref, const QString &pai) override
    {
        if (localMDFe(ref) != QLatin1String("Signature"))
            return false;
        ignorados.append(pai + QStringLiteral("/Signature"));
        return true;
    }
    void entra(const QString &nome, bool raiz) override
    {
        // Saves the state before each element, so sai can restore it whatever happens below. Once
        // infMDFe closes, the nodes after it have bare names again, until an element such as
        // protMDFe turns the numbering back on.
        m_antes.append(m_dentro);
        if (raiz && !m_modal.isEmpty())
            m_dentro = true;
        // A restart resets the counter but not m_usados, which is how nomeDe notices a name taken
        // by the earlier run.
        if (m_inicios.contains(nome)) {
            m_dentro = true;
            m_ultimo = 0;
            m_inicioAtual = nome;
        }
    }
    // Each call needs its own earlier entra, since takeLast requires a non-empty list.
    void sai() override { m_dentro = m_antes.takeLast(); }
    QString nomeDe(const QString &nome) override
    {
        if (!m_dentro)
            return nome;
        // The number is taken once, so a clash keeps it and changes only the middle of the name.
        // Numbers do not repeat between two restarts, so a clash needs a second run that reaches
        // the same number with the same tag.
        const QString numero = QString::number(++m_ultimo);
        QString n = nome + QLatin1Char('_') + (m_modal.isEmpty() ? QString() : m_modal + QLatin1Char('_')) + numero;
        // A second numbering in one part (the protocol's) meets the first at a few numbers.
        if (m_usados.contains(n.toLower()))
            n = nome + QLatin1Char('_') + m_inicioAtual + QLatin1Char('_') + numero;
        m_usados.insert(n.toLower());
        return n;
    }

    PercursoDoEsquema m_percurso;
    QStringList m_inicios;
    QString m_modal;
    bool m_dentro = false;
    QList<bool> m_antes;
    int m_ultimo = 0;
    QString m_inicioAtual;
    // Lower-cased, so names that differ only in case count as one. The set belongs to one walk:
    // the batch and the DAMDFE may both hold "infMDFe_1", each in its own section.
    QSet<QString> m_usados;
};

// A part starts its numbering either by modal or by inicios: the rows with a modal leave inicios
// empty, and the others leave modal empty.
struct ParteMDFe
{
    QString secao, arquivo, elemento, modal;
    QStringList inicios;
};

// The row order is the order of the configuration and field sections, and it decides where a
// command shared by two parts appears, as the first part to give it wins.
const QList<ParteMDFe> &partesDoMappingMDFe()
{
    static const QList<ParteMDFe> partes = {
        {QStringLiteral("XMLENVIO"), QStringLiteral("enviMDFe_v1.00.xsd"), QStringLiteral("enviMDFe"), {}, {QStringLiteral("infMDFe")}},
        {QStringLiteral("MODAL_RODO"), QStringLiteral("mdfeModalRodoviario_v1.00.xsd"), QStringLiteral("rodo"), QStringLiteral("rodo"), {}},
        {QStringLiteral("MODAL_AEREO"), QStringLiteral("mdfeModalAereo_v1.00.xsd"), QStringLiteral("aereo"), QStringLiteral("aereo"), {}},
        {QStringLiteral("MODAL_AQUAV"), QStringLiteral("mdfeModalAquaviario_v1.00.xsd"), QStringLiteral("aquav"), QStringLiteral("aquav"), {}},
        {QStringLiteral("MODAL_FERROV"), QStringLiteral("mdfeModalFerroviario_v1.00.xsd"), QStringLiteral("ferrov"), QStringLiteral("ferrov"), {}},
        {QStringLiteral("DAMDFE"), QStringLiteral("procMDFe_v1.00.xsd"), QStringLiteral("mdfeProc"), {},
         {QStringLiteral("infMDFe"), QStringLiteral("protMDFe")}},
    };
    return partes;
}

void bannerMDFe(QStringList &linhas, const QString &titulo)
{
    const QString barra = QLatin1Char(';') + QString(99, QLatin1Char('*'));
    linhas << barra << QLatin1Char(';') + titulo << barra;
}

// The names the manifest sending screen sets, with the field each one means: their numbers are
// the screen's own, not this file's (the road modal's owner and vehicle state fields come last). They are looked up before the section's own names: "UF_rodo_41" is the trailer owner's
// state here, the trailer's own in CAMPOS_MODAL_RODO.
const QList<std::pair<const char *, const char *>> &apelidosDoEnvioMDFe()
{
    // Each path must match a walked XPath letter for letter: the part's root element first and "@"
    // before an attribute, as in "enviMDFe/MDFe/infMDFe/@versao" or "rodo/RNTRC". Rows are written
    // in this order, and GerarMappingMDFe raises on the first one whose path no batch or modal
    // field has.
    static const QList<std::pair<const char *, const char *>> apelidos = {
        {"versao_2", "enviMDFe/MDFe/infMDFe/@versao"}, {"cUF_5", "enviMDFe/MDFe/infMDFe/ide/cUF"},
        {"tpAmb_6", "enviMDFe/MDFe/infMDFe/ide/tpAmb"}, {"tpEmit_7", "enviMDFe/MDFe/infMDFe/ide/tpEmit"},
        {"mod_8", "enviMDFe/MDFe/infMDFe/ide/mod"}, {"serie_9", "enviMDFe/MDFe/infMDFe/ide/serie"},
        {"nMDF_10", "enviMDFe/MDFe/infMDFe/ide/nMDF"}, {"cMDF_11", "enviMDFe/MDFe/infMDFe/ide/cMDF"},
        {"cDV_12", "enviMDFe/MDFe/infMDFe/ide/cDV"}, {"modal_13", "enviMDFe/MDFe/infMDFe/ide/modal"},
        {"dhEmi_14", "enviMDFe/MDFe/infMDFe/ide/dhEmi"}, {"tpEmis_15", "enviMDFe/MDFe/infMDFe/ide/tpEmis"},
        {"procEmi_16", "enviMDFe/MDFe/infMDFe/ide/procEmi"}, {"verProc_17", "enviMDFe/MDFe/infMDFe/ide/verProc"},
        {"UFIni_18", "enviMDFe/MDFe/infMDFe/ide/UFIni"}, {"UFFim_19", "enviMDFe/MDFe/infMDFe/ide/UFFim"},
        {"cMunCarrega_21", "enviMDFe/MDFe/infMDFe/ide/infMunCarrega/cMunCarrega"},
        {"xMunCarrega_22", "enviMDFe/MDFe/infMDFe/ide/infMunCarrega/xMunCarrega"},
        {"UFPer_24", "enviMDFe/MDFe/infMDFe/ide/infPercurso/UFPer"},
        {"CNPJ_26", "enviMDFe/MDFe/infMDFe/emit/CNPJ"}, {"IE_27", "enviMDFe/MDFe/infMDFe/emit/IE"},
        {"xNome_28", "enviMDFe/MDFe/infMDFe/emit/xNome"}, {"xFant_29", "enviMDFe/MDFe/infMDFe/emit/xFant"},
        {"xLgr_31", "enviMDFe/MDFe/infMDFe/emit/enderEmit/xLgr"}, {"nro_32", "enviMDFe/MDFe/infMDFe/emit/enderEmit/nro"},
        {"xCpl_33", "enviMDFe/MDFe/infMDFe/emit/enderEmit/xCpl"}, {"xBairro_34", "enviMDFe/MDFe/infMDFe/emit/enderEmit/xBairro"},
        {"cMun_35", "enviMDFe/MDFe/infMDFe/emit/enderEmit/cMun"}, {"xMun_36", "enviMDFe/MDFe/infMDFe/emit/enderEmit/xMun"},
        {"CEP_37", "enviMDFe/MDFe/infMDFe/emit/enderEmit/CEP"}, {"UF_38", "enviMDFe/MDFe/infMDFe/emit/enderEmit/UF"},
        {"fone_39", "enviMDFe/MDFe/infMDFe/emit/enderEmit/fone"}, {"email_40", "enviMDFe/MDFe/infMDFe/emit/enderEmit/email"},
        {"versaoModal_42", "enviMDFe/MDFe/infMDFe/infModal/@versaoModal"},
        {"RNTRC_rodo_2", "rodo/RNTRC"}, {"CIOT_rodo_3", "rodo/CIOT"}, {"cInt_rodo_5", "rodo/veicTracao/cInt"},
        {"placa_rodo_6", "rodo/veicTracao/placa"}, {"tara_rodo_7", "rodo/veicTracao/tara"},
        {"capKG_rodo_8", "rodo/veicTracao/capKG"}, {"capM3_rodo_9", "rodo/veicTracao/capM3"},
        {"RNTRC_rodo_11", "rodo/veicTracao/prop/RNTRC"}, {"xNome_rodo_13", "rodo/veicTracao/condutor/xNome"},
        {"CPF_rodo_14", "rodo/veicTracao/condutor/CPF"}, {"cInt_rodo_16", "rodo/veicReboque/cInt"},
        {"placa_rodo_17", "rodo/veicReboque/placa"}, {"tara_rodo_18", "rodo/veicReboque/tara"},
        {"capKG_rodo_19", "rodo/veicReboque/capKG"}, {"capM3_rodo_20", "rodo/veicReboque/capM3"},
        {"RNTRC_rodo_22", "rodo/veicReboque/prop/RNTRC"}, {"CNPJForn_rodo_25", "rodo/valePed/disp/CNPJForn"},
        {"CNPJPg_rodo_26", "rodo/valePed/disp/CNPJPg"}, {"nCompra_rodo_27", "rodo/valePed/disp/nCompra"},
        {"CPF_rodo_28", "rodo/veicTracao/prop/CPF"}, {"CNPJ_rodo_29", "rodo/veicTracao/prop/CNPJ"},
        {"xNome_rodo_30", "rodo/veicTracao/prop/xNome"}, {"IE_rodo_31", "rodo/veicTracao/prop/IE"},
        {"UF_rodo_32", "rodo/veicTracao/prop/UF"}, {"tpProp_33", "rodo/veicTracao/prop/tpProp"},
        {"tpRod_rodo_34", "rodo/veicTracao/tpRod"}, {"tpCar_rodo_35", "rodo/veicTracao/tpCar"},
        {"UF_rodo_36", "rodo/veicTracao/UF"}, {"CPF_rodo_37", "rodo/veicReboque/prop/CPF"},
        {"CNPJ_rodo_38", "rodo/veicReboque/prop/CNPJ"}, {"xNome_rodo_39", "rodo/veicReboque/prop/xNome"},
        {"IE_rodo_40", "rodo/veicReboque/prop/IE"}, {"UF_rodo_41", "rodo/veicReboque/prop/UF"},
        {"tpProp_42", "rodo/veicReboque/prop/tpProp"}, {"tpCar_rodo_43", "rodo/veicReboque/tpCar"},
        {"UF_rodo_44", "rodo/veicReboque/UF"},
        {"cMunDescarga_46", "enviMDFe/MDFe/infMDFe/infDoc/infMunDescarga/cMunDescarga"},
        {"xMunDescarga_47", "enviMDFe/MDFe/infMDFe/infDoc/infMunDescarga/xMunDescarga"},
        {"chCTe_49", "enviMDFe/MDFe/infMDFe/infDoc/infMunDescarga/infCTe/chCTe"},
        {"SegCodBarra_50", "enviMDFe/MDFe/infMDFe/infDoc/infMunDescarga/infCTe/SegCodBarra"},
        {"qCTe_69", "enviMDFe/MDFe/infMDFe/tot/qCTe"}, {"vCarga_73", "enviMDFe/MDFe/infMDFe/tot/vCarga"},
        {"cUnid_74", "enviMDFe/MDFe/infMDFe/tot/cUnid"}, {"qCarga_75", "enviMDFe/MDFe/infMDFe/tot/qCarga"},
        {"nLacre_77", "enviMDFe/MDFe/infMDFe/lacres/nLacre"}, {"infAdFisco_79", "enviMDFe/MDFe/infMDFe/infAdic/infAdFisco"},
        {"infCpl_80", "enviMDFe/MDFe/infMDFe/infAdic/infCpl"},
    };
    return apelidos;
}

}  // namespace

// Gives both the FieldNamesSection value and the section's header, so the two agree: "MODAL_RODO"
// becomes "CAMPOS_MODAL_RODO".
QString SecaoDeCamposMDFe(const QString &secao) { return QStringLiteral("CAMPOS_") + secao; }

// In the generated file only XMLENVIO has such a section.
QString SecaoDeApelidosMDFe(const QString &secao) { return QStringLiteral("APELIDOS_") + secao; }

QString GerarMappingMDFe(const QString &pastaEsquemas)
{
    QStringList linhas, comandos, campos;
    // XPaths of the batch and modal fields, against which the aliases are checked. The DAMDFE's
    // are kept out: they start at mdfeProc, which no alias uses.
    QSet<QString> caminhos;
    bannerMDFe(linhas, QStringLiteral("        ARQUIVO DE MAPEAMENTO DO MDF-e 1.00"));
    for (const ParteMDFe &p : partesDoMappingMDFe()) {
        const DefinicoesDoEsquema defs(pastaEsquemas, p.arquivo, false, faltaNoEsquemaMDFe);
        // defs is declared before n and so outlives it, which matters because n's walker is given
        // a reference to it.
        NumeracaoMDFe n(defs, p.inicios, p.modal);
        n.percorrer(p.elemento);
        linhas << QString();
        bannerMDFe(linhas, QStringLiteral("Configurações da geração do XML: ") + p.elemento);
        linhas << QLatin1Char('[') + p.secao + QLatin1Char(']') << QStringLiteral("XsdFile=") + p.arquivo
               << QStringLiteral("XSDElementName=") + p.elemento << QStringLiteral("XSDStartNode=")
               << QStringLiteral("FieldNamesSection=") + SecaoDeCamposMDFe(p.secao);
        if (p.secao == QLatin1String("XMLENVIO"))
            linhas << QStringLiteral("FieldAliasesSection=") + SecaoDeApelidosMDFe(p.secao);
        linhas
               << QStringLiteral("IgnoredXPaths=") + n.ignorados.join(QLatin1Char(';')) << QStringLiteral("UseNamespacePrefixes=0")
               << QStringLiteral("XMLHeader=") << QStringLiteral("RootAttributes=");
        campos << QString();
        bannerMDFe(campos, QStringLiteral("Nomes dos campos: ") + p.elemento);
        campos << QLatin1Char('[') + SecaoDeCamposMDFe(p.secao) + QLatin1Char(']');
        campos += n.campos();
        // A field line is name=XPath, and taking the sections from 1 on keeps all that follows the
        // first '=': "RNTRC_rodo_2=rodo/RNTRC" gives "rodo/RNTRC".
        if (p.secao != QLatin1String("DAMDFE"))
            for (const QString &c : n.campos())
                caminhos.insert(c.section(QLatin1Char('='), 1));
        // The print part reads the same groups as the batch: its commands would repeat them.
        if (p.secao == QLatin1String("DAMDFE"))
            continue;
        // A batch group "infMunCarrega" gives "infMunCarrega.Insert=INCLUIRINFMUNCARREGA", the
        // batch's root gives "enviMDFe.Insert=INCLUIR", and the road modal's root gives
        // "rodo.Insert=INCLUIRRODO".
        for (const QString &g : n.grupos()) {
            // Only the batch's root takes the bare words: every part shares this section.
            const QString palavra = g == p.elemento && p.modal.isEmpty() ? QString() : g.toUpper();
            const QString linha = g + QStringLiteral(".Insert=INCLUIR") + palavra;
            // Testing the Insert line is enough, since the Post line is built from the same group
            // and word and is added together with it.
            if (!comandos.contains(linha))
                comandos << linha << g + QStringLiteral(".Post=SALVAR") + palavra;
        }
    }
    linhas << QString();
    bannerMDFe(linhas, QStringLiteral("Nomes dos comandos para os respectivos grupos (para uso nos arquivos TX2)"));
    linhas << QStringLiteral("[comandos]");
    linhas += comandos;
    linhas << QString();
    bannerMDFe(linhas, QStringLiteral("Esquemas de validação por comando"));
    // These names are fixed text; of the four schemas, only the batch's is opened in this
    // function.
    linhas << QStringLiteral("[ValidarXML]") << QStringLiteral("ENVIO=enviMDFe_v1.00.xsd")
           << QStringLiteral("EVENTO=eventoMDFe_v1.00.xsd") << QStringLiteral("CONSULTARECIBO=consReciMDFe_v1.00.xsd")
           << QStringLiteral("CONSULTAMDFE=consSitMDFe_v1.00.xsd");
    // campos starts with an empty string, so a blank line parts it from the validation entries.
    linhas += campos;
    linhas << QString();
    bannerMDFe(linhas, QStringLiteral("Nomes do envio pela numeração do leiaute (procurados antes dos nomes da seção)"));
    linhas << QLatin1Char('[') + SecaoDeApelidosMDFe(QStringLiteral("XMLENVIO")) + QLatin1Char(']');
    // Runs after the loop over the parts, because caminhos must already hold the batch and modal
    // fields. A throw here discards the lines gathered so far, and building the exception also
    // adds a line to the MDF-e exception log.
    for (const auto &[nome, caminho] : apelidosDoEnvioMDFe()) {
        // A name the schemas no longer give a field would build a document without it.
        if (!caminhos.contains(QLatin1String(caminho)))
            throw EfdMDFeArquivoNaoEncontradoException(
                QStringLiteral("Campo %1 (%2) não existe nos esquemas.").arg(QLatin1String(nome), QLatin1String(caminho)));
        linhas << QLatin1String(nome) + QLatin1Char('=') + QLatin1String(caminho);
    }
    return linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

}  // namespace cv::fiscal::mdfe
